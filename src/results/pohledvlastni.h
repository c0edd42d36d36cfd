#pragma once

#include "pohledmesice.h"
#include "vlastni.h"

// View 1, the own results of a month: the protocol page at zoom lupa, the printed table and
// the VL and VLR files.
namespace results {

class PohledVlastni : public PohledMesice
{
public:
    bool naplnit() override;
    QString titulek(Oblast oblast, JazykTitulku jazyk) const override;
    // The page on the window and in pictures, the printed table on paper.
    void kresli(QPainter &p, const app::Platno &platno) const override;
    bool tiskDialogem() const override { return true; }
    // dosouboru: the VL and VLR files in Vlastni.
    void prikaz(app::Prikaz prikaz, const KontextPohledu &k) override;
    // "v" and "m" zoom the page.
    bool klavesa(const QString &text) override;
    bool potrebujePristroj() const override { return true; }

    int lupa() const { return lupa_; }
    const StranaProtokolu &strana() const { return strana_; }

protected:
    void spocti(const KontextPohledu &k) override;

private:
    int lupa_ = lupaNaZacatku;
    StranaProtokolu strana_;
    Protokol protokol_;
};

} // namespace results
