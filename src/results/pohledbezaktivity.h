/*
 * Declares a view that keeps the list of days without activity and the one year shown, which its
 * spin box and calendar share.
 */
#pragma once

#include "pohled.h"

#include <QDate>

#include <vector>

class QSpinBox;

// View 11, the days without activity of one year: SpinEdit3 "Zadej rok" in Panel10 above the
// calendar.
namespace results {

class PohledBezAktivity : public PohledVysledku
{
public:
    bool naplnit() override;
    QString titulek(Oblast, JazykTitulku jazyk) const override { return textTitulku(QT_TRANSLATE_NOOP("results::TForm9", "Výsledky    bez aktivity"), jazyk); }
    QWidget *ovladani(QWidget *plocha) override;
    void kresli(QPainter &p, const app::Platno &platno) const override;
    DruhTisku druhTisku() const override { return DruhTisku::Zadny; }

    const std::vector<QDate> &dny() const { return dny_; }
    // Gives the spin box, not the year; null until ovladani has run.
    QSpinBox *rok() const { return SpinEdit3_; }

private:
    void nastavMeze();

    std::vector<QDate> dny_;
    // 0 means that no year has been taken yet, so the first fill picks the last one.
    int rok_ = 0;
    int prvni_ = 0;
    int posledni_ = 0;
    int skala_ = 100;
    QWidget *ovladani_ = nullptr;
    QWidget *kalendar_ = nullptr;
    QSpinBox *SpinEdit3_ = nullptr;
};

} // namespace results
