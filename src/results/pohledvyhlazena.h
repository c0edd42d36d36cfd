#pragma once

#include "pohledstatistiky.h"

namespace results {

inline const QString zpravaMaloDat = QString::fromUtf8(QT_TRANSLATE_NOOP("results::TForm9", "Nedostatek dat pro měsíční vyhlazené"));

// View 6, "Vyhlazená": the 13-month smoothed monthly statistics.
class PohledVyhlazena : public PohledStatistiky
{
public:
    QString titulek(Oblast oblast, JazykTitulku jazyk) const override;

protected:
    // Data spanning 400 days or less: the message, and the window stays as it was.
    std::optional<Statistika> spocti(const KontextPohledu &k) const override;
    int sirkaMrizky() const override { return 540; }
    bool namerena() const override { return false; }
};

} // namespace results
