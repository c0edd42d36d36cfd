#pragma once

#include "pohledtabulky.h"
#include "skupiny.h"

// View 4, drawings per observer and year: StringGrid3; "&Tisk" prints the observer list, the
// key "q" shows it in place of the grid, "Uložit do CSV" writes Pozorovatele.csv.
namespace results {

class PohledPozorovatele : public PohledTabulky
{
public:
    QString titulek(Oblast, JazykTitulku jazyk) const override { return textTitulku(QT_TRANSLATE_NOOP("results::TForm9", "Výsledky    pozorovatelé"), jazyk); }
    DruhTisku druhTisku() const override { return DruhTisku::Primo; }
    int pocetStran(QSize strana) const override;
    void kresli(QPainter &p, const app::Platno &platno) const override;
    bool klavesa(const QString &text) override;
    void prikaz(app::Prikaz prikaz, const KontextPohledu &k) override;
    const PoctyPozorovatelu &pocty() const { return pocty_; }
    // The default printer's page the list is shown at, taken when the view is filled.
    QSize strana() const { return strana_; }

protected:
    std::optional<Tabulka> sestav(const KontextPohledu &k) override;
    QString nazevMrizky() const override { return QStringLiteral("StringGrid3"); }
    VelikostMrizky velikost() const override { return {60, 16, 12}; }
    Zarovnani zarovnaniPopisku() const override { return Zarovnani::Vlevo; }
    void pridejOvladani(QWidget *panel, QVBoxLayout *l) override;

private:
    PoctyPozorovatelu pocty_;
    QSize strana_;
    QWidget *seznam_ = nullptr;  // the observer list drawn as printed (key "q")
};

inline const QString zpravaBezPozorovatelu = QString::fromUtf8(QT_TRANSLATE_NOOP("results::TForm9", "Není zadáno žádné jméno pozorovatele"));

} // namespace results
