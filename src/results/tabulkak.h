#pragma once

#include "statistika.h"

#include "main/koeficientk.h"

#include <QString>

// The coefficient k as the results view "Koeficient k" shows, prints and saves it.
namespace results {

// The results view: header, a row per month (month, common days, own mean R, reference mean
// R, k) and the span's row "Celkem" with its days and k.
Tabulka tabulkaK(const app::KoeficientK &v);
inline constexpr int sloupcuK = 5;
// The view's CSV file in CSVsoubory.
inline const QString souborK = QStringLiteral("Koeficient-k.csv");

} // namespace results
