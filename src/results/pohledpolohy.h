#pragma once

#include "aktivita.h"
#include "pohledtabulky.h"

// View 13, the groups and spots in the bands of longitude from the central meridian: the
// label pan above StringGrid9; grouping by the panel's polohy / polohym / polohyr, the class
// filter ComboBox1; "TXT" (zapidosoudorutxt) writes the grid shown to Polohy-skupin.
namespace results {

class PohledPolohy : public PohledTabulky
{
public:
    std::vector<data::ZmenyZaznamu::Drzeni> drzeneTabulky(const data::ZmenyZaznamu &zmeny) const override;
    QString titulek(Oblast, JazykTitulku jazyk) const override { return textTitulku(QT_TRANSLATE_NOOP("results::TForm9", "Výsledky    Plohy skupin podle délky slunce  "), jazyk); }
    std::vector<app::Prikaz> tlacitkaPanelu() const override { return {app::Prikaz::polohytext}; }
    void prikaz(app::Prikaz prikaz, const KontextPohledu &k) override;

protected:
    std::optional<Tabulka> sestav(const KontextPohledu &k) override;
    QString nazevMrizky() const override { return QStringLiteral("StringGrid9"); }
    VelikostMrizky velikost() const override { return {70, 16, 12}; }
    void pridejOvladani(QWidget *panel, QVBoxLayout *l) override;

private:
    std::optional<Seskupeni> seskupeni_;  // of the grid shown; nothing before the first filling
    Polohy polohy_;                       // the rows of the grid shown, for the export
};

// The grouping of the pressed panel button, nothing with none pressed.
std::optional<Seskupeni> stisknuteSeskupeni(const KontextPohledu &k);

} // namespace results
