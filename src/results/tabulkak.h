#pragma once

#include "statistika.h"

#include "main/koeficientk.h"

#include <QString>

// The coefficient k as the results view "Koeficient k" shows and saves it, and as
// helvarek-export kfactor prints it.
namespace results {

// What helvarek-export kfactor prints: the month lines (mesicne) and the last line radekK,
// the view's CSV (its lines as the file holds them), or the JSON.
enum class FormatK { Text, Csv, Json };
QString vystupK(const app::KoeficientK &v, bool mesicne, FormatK f);

// The results view: header, a row per month (month, common days, own mean R, reference mean
// R, k) and the span's row "Celkem" with its days and k.
Tabulka tabulkaK(const app::KoeficientK &v);
inline constexpr int sloupcuK = 5;
// The view's CSV file in CSVsoubory.
inline const QString souborK = QStringLiteral("Koeficient-k.csv");

} // namespace results
