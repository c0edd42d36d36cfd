#pragma once

#include "pohledtabulky.h"

// View 3, the evolution of the groups of one rotation: SpinEdit1 "Číslo otočky" in Panel2
// above StringGrid2.
namespace results {

class PohledVyvoj : public PohledTabulky
{
public:
    std::vector<data::ZmenyZaznamu::Drzeni> drzeneTabulky(const data::ZmenyZaznamu &zmeny) const override;
    QString titulek(Oblast, JazykTitulku jazyk) const override { return textTitulku(QT_TRANSLATE_NOOP("results::TForm9", "Výsledky    vývoj skupin"), jazyk); }
    QSpinBox *otocka() const { return SpinEdit1_; }

protected:
    std::optional<Tabulka> sestav(const KontextPohledu &k) override;
    QString nazevMrizky() const override { return QStringLiteral("StringGrid2"); }
    VelikostMrizky velikost() const override { return {80, 16, 12}; }
    void pridejOvladani(QWidget *panel, QVBoxLayout *l) override;

private:
    void nastavMeze();
    void zmena(int R);

    QSpinBox *SpinEdit1_ = nullptr;
    int otocka_ = 0;  // 0 until the first fill: the last record's rotation
    int prvni_ = 0;
    int posledni_ = 0;
};

} // namespace results
