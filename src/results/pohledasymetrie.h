#pragma once

#include "pohledtabulky.h"

// View 12, the north–south asymmetry data: StringGrid8, monthly with "asme" down, yearly
// otherwise; "TXT" (AsinTXT) writes the grid shown to Polohy-skupin.
namespace results {

class PohledAsymetrie : public PohledTabulky
{
public:
    std::vector<data::ZmenyZaznamu::Drzeni> drzeneTabulky(const data::ZmenyZaznamu &zmeny) const override;
    QString titulek(Oblast, JazykTitulku jazyk) const override { return textTitulku(QT_TRANSLATE_NOOP("results::TForm9", "Výsledky    Data asymetrie   "), jazyk); }
    std::vector<app::Prikaz> tlacitkaPanelu() const override { return {app::Prikaz::asimtxt}; }
    void prikaz(app::Prikaz prikaz, const KontextPohledu &k) override;
    // The grid's hint "Počet zákresů " over its last column.
    QWidget *ovladani(QWidget *plocha) override;

protected:
    std::optional<Tabulka> sestav(const KontextPohledu &k) override;
    QString nazevMrizky() const override { return QStringLiteral("StringGrid8"); }
    VelikostMrizky velikost() const override { return {58, 16, 12}; }

private:
    bool mesicni_ = true;
    bool vyplneno_ = false;
};

} // namespace results
