// The yearly corona files: two consecutive years from the input, split where its first byte
// says, loaded and walked by every view of the store (under the map, the corona graph and
// butterfly, the butterfly diagram's underlay).
#include "fuzz.h"

#include "data/korona.h"
#include "graphs/podkladmotylku.h"
#include "maps/vrstvy.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Vstup v(data, size);
    const QByteArrayView zbytek = v.zbytek();
    const qsizetype deleni = std::min<qsizetype>(zbytek.size(), qsizetype(v.bajt()) * zbytek.size() / 255);
    fuzz::zapis(QStringLiteral("KoronaX/HR1940.csv"), zbytek.first(deleni));
    fuzz::zapis(QStringLiteral("KoronaX/HR1941.csv"), zbytek.sliced(deleni));
    const data::KoronaData k = data::nactiKoronu(fuzz::slozka());
    fuzz::over(k.souboru == 2, "a year file not taken");
    fuzz::over(k.dnu() <= 366 + 365 && k.delka() % data::KoronaData::bajtuDne == 0, "days outside the two years");
    for (qint64 d = 0; d < k.dnu(); ++d) {
        const int rok = k.bajt(d, 1), mesic = k.bajt(d, 2), den = k.bajt(d, 3);
        fuzz::over((rok == 0 && mesic == 0 && den == 0) ||
                       data::KoronaData::cisloDne(QDate(1900 + rok, mesic, den)) == d,
                   "a day's block not at its own date");
    }
    maps::koronaPodMapu(k, QDate(1940, 2, 1), 31);
    for (int q = 0; q <= std::min(3, maps::sloupcuMotylaKorony(k)); ++q)
        maps::sloupecMotylaKorony(k, q);
    maps::pocetRotaciKorony(k);
    graphs::koronaPodMotylek(k);
    return 0;
}
