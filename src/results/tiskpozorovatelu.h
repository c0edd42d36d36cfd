#pragma once

#include "skupiny.h"

#include <QSize>

class QPainter;

// The printed observer list of view 4: name, period and number of drawings of each listed
// observer, 59 to a page (the page has room for 62 lines), continued on further pages.
namespace results {

inline constexpr int pozorovateluNaStranu = 59;
int stranSeznamu(const PoctyPozorovatelu &p);
// Page strana (from 0) on a page of the given size in device pixels.
void kresliSeznamPozorovatelu(QPainter &p, const PoctyPozorovatelu &pocty, QSize strana, int cislo);

} // namespace results
