#pragma once

#include "pohledstatistiky.h"

namespace results {

// View 5, "Naměřená": the measured monthly statistics of the whole disk, the north or the south.
class PohledNamerena : public PohledStatistiky
{
public:
    QString titulek(Oblast oblast, JazykTitulku jazyk) const override;

protected:
    std::optional<Statistika> spocti(const KontextPohledu &k) const override;
    int sirkaMrizky() const override { return 925; }
    bool namerena() const override { return true; }
};

} // namespace results
