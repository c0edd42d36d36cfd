/*
 * Turns the computed coefficient into the text table of the results view, in one pass from header
 * to total.
 */
#include "tabulkak.h"

namespace results {

Tabulka tabulkaK(const app::KoeficientK &v)
{
    // Two rows more than there are months: with 3 months the header is row 0, the months rows 1 to
    // 3 and the total row 4. Without months the total follows the header directly.
    Tabulka t(int(v.mesice.size()) + 2, sloupcuK);
    const char *const hlavicka[sloupcuK] = {QT_TRANSLATE_NOOP("results::TForm9", "Měsíc"),
                                            QT_TRANSLATE_NOOP("results::TForm9", "Společné dny"),
                                            QT_TRANSLATE_NOOP("results::TForm9", "Vlastní R"),
                                            QT_TRANSLATE_NOOP("results::TForm9", "Referenční R"), "k"};
    for (int s = 0; s < sloupcuK; ++s)
        t.bunka(0, s) = QString::fromUtf8(hlavicka[s]);
    for (size_t i = 0; i < v.mesice.size(); ++i) {
        const app::MesicK &m = v.mesice[i];
        const int r = int(i) + 1;
        // The star marks a month whose predbezny flag is set.
        t.bunka(r, 0) = app::textMesiceK(m) + (m.predbezny ? QStringLiteral(" *") : QString());
        t.bunka(r, 1) = QString::number(m.dnu);
        t.bunka(r, 2) = app::textCislaK(m.vlastni, 1);
        t.bunka(r, 3) = app::textCislaK(m.reference, 1);
        t.bunka(r, 4) = app::textCislaK(m.k);
    }
    const int posledni = t.radku - 1;
    t.bunka(posledni, 0) = QString::fromUtf8(QT_TRANSLATE_NOOP("results::TForm9", "Celkem"));
    // The total row has no text set for the two means, columns 2 and 3.
    t.bunka(posledni, 1) = QString::number(v.dnu);
    t.bunka(posledni, 4) = app::textCislaK(v.k);
    return t;
}

} // namespace results
