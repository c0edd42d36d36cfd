#pragma once

#include "modeltabulky.h"
#include "mrizka.h"
#include "pohled.h"

class QLabel;
class QSpinBox;
class QTableView;
class QVBoxLayout;

// What the grid views 3, 4, 7, 8, 10, 12 and 13 share: a grid over a table model, with an
// optional panel of controls above it; the F8 picture paints the same grid.
namespace results {

class PohledTabulky : public PohledVysledku
{
public:
    bool naplnit() override;
    QWidget *ovladani(QWidget *plocha) override;
    void kresli(QPainter &p, const app::Platno &platno) const override;
    DruhTisku druhTisku() const override { return DruhTisku::Zadny; }

    const Tabulka &tabulka() const { return model_.tabulka(); }
    const Tabulka &zobrazena() const { return model_.zobrazena(); }  // as the grid shows it
    QTableView *mrizka() const { return mrizka_; }

protected:
    // The table of the view; nothing when there is nothing to show (a message has said why).
    virtual std::optional<Tabulka> sestav(const KontextPohledu &k) = 0;
    virtual QString nazevMrizky() const = 0;
    virtual VelikostMrizky velikost() const { return {55, 16, 12}; }
    virtual Zarovnani zarovnaniHlavicky() const { return Zarovnani::Stred; }
    virtual Zarovnani zarovnaniPopisku() const { return Zarovnani::Vpravo; }
    // Controls above the grid, added to the layout when the view's controls are created.
    virtual void pridejOvladani(QWidget *panel, QVBoxLayout *l) { Q_UNUSED(panel); Q_UNUSED(l); }

    // A spin field with its label in a panel of its own.
    QSpinBox *spin(QWidget *rodic, QVBoxLayout *l, const QString &panel, const QString &nazev, const QString &popis);
    void nastavTabulku(Tabulka t);
    // The records and settings of the last fill; they live as long as the program.
    const app::StavBehu *stav() const { return stav_; }
    int skala() const { return skala_; }

private:
    QWidget *ovladani_ = nullptr;
    QTableView *mrizka_ = nullptr;
    ModelTabulky model_;
    const app::StavBehu *stav_ = nullptr;
    int skala_ = 100;
};

} // namespace results
