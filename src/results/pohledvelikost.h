#pragma once

#include "pohledtabulky.h"

// View 10, the 50 largest groups of a year: SpinEdit2 "Zadej rok" in GroupBox2 above StringGrid7.
namespace results {

class PohledVelikost : public PohledTabulky
{
public:
    QString titulek(Oblast, JazykTitulku jazyk) const override { return textTitulku(QT_TRANSLATE_NOOP("results::TForm9", "Výsledky    velikost skupin"), jazyk); }
    QSpinBox *rok() const { return SpinEdit2_; }

protected:
    std::optional<Tabulka> sestav(const KontextPohledu &k) override;
    QString nazevMrizky() const override { return QStringLiteral("StringGrid7"); }
    VelikostMrizky velikost() const override { return {80, 16, 12}; }
    void pridejOvladani(QWidget *panel, QVBoxLayout *l) override;

private:
    Tabulka tabulkaRoku(int rok);
    void zmena(int rok);

    QSpinBox *SpinEdit2_ = nullptr;
    int rok_ = 0;  // 0 until the first fill: the last record's year
};

} // namespace results
