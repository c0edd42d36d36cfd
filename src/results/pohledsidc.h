#pragma once

#include "pohledmesice.h"
#include "sidczprava.h"

// View 2, the SIDC results of a month: the certificate page and the report file.
namespace results {

class PohledSidc : public PohledMesice
{
public:
    QString titulek(Oblast oblast, JazykTitulku jazyk) const override;
    // The certificate at V = 1 on the window (the window scrolls it), V = page width div 700
    // on paper.
    void kresli(QPainter &p, const app::Platno &platno) const override;
    bool tiskDialogem() const override { return true; }
    // dosouboru: the report in Mesice, after the observer text; an existing report
    // only after "Soubor již existuje !…" is answered yes. The month's first record is then
    // the current one.
    void prikaz(app::Prikaz prikaz, const KontextPohledu &k) override;
    bool potrebujePristroj() const override { return true; }

    const Certifikat &certifikat() const { return certifikat_; }

protected:
    void spocti(const KontextPohledu &k) override;

private:
    Certifikat certifikat_;
};

inline const QString otazkaPrepsat = QString::fromUtf8(QT_TRANSLATE_NOOP("results::TForm9", "Soubor již existuje !\r   Přepsat?"));

} // namespace results
