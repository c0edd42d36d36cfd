#pragma once

#include "pohledtabulky.h"

// View 8, the data for the synoptic map per rotation: Panel3 above StringGrid5, printed through
// the print panel.
namespace results {

class PohledMapa : public PohledTabulky
{
public:
    std::vector<data::ZmenyZaznamu::Drzeni> drzeneTabulky(const data::ZmenyZaznamu &zmeny) const override;
    QString titulek(Oblast, JazykTitulku jazyk) const override { return textTitulku(QT_TRANSLATE_NOOP("results::TForm9", "Výsledky    údaje pro mapu"), jazyk); }
    DruhTisku druhTisku() const override { return DruhTisku::Panelem; }
    QString popisTisku(QSize strana) const override;
    void nastavRozsahTisku(app::RozsahTisku rozsah) override { rozsah_ = rozsah; }
    int pocetStran(QSize strana) const override;
    void kresli(QPainter &p, const app::Platno &platno) const override;
    QWidget *ovladani(QWidget *plocha) override;

protected:
    std::optional<Tabulka> sestav(const KontextPohledu &k) override;
    QString nazevMrizky() const override { return QStringLiteral("StringGrid5"); }
    VelikostMrizky velikost() const override { return {45, 16, 12}; }
    void pridejOvladani(QWidget *panel, QVBoxLayout *l) override;

private:
    int kurzor() const;
    // The titles of Panel3 over their column groups, as the grid's columns stand now.
    void umistiPopisky();

    std::vector<QLabel *> popisky_;
    QWidget *panel_ = nullptr;

    app::RozsahTisku rozsah_ = app::RozsahTisku::Vse;
};

} // namespace results
