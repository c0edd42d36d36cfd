#pragma once

#include "cvzprava.h"
#include "modeltabulky.h"
#include "pohledmesice.h"

class QTableView;

// View 9, the CV results of a month: the grid StringGrid6, the printed page and the report file.
namespace results {

class PohledCv : public PohledMesice
{
public:
    QString titulek(Oblast oblast, JazykTitulku jazyk) const override;
    QWidget *ovladani(QWidget *plocha) override;
    // The grid as the window shows it (pictures), the CV page on paper.
    void kresli(QPainter &p, const app::Platno &platno) const override;
    bool tiskDialogem() const override { return true; }
    // dosouboru: the report in CVdata, replaced without a question.
    void prikaz(app::Prikaz prikaz, const KontextPohledu &k) override;

    QTableView *mrizka() const { return mrizka_; }
    const Tabulka &tabulka() const { return model_.tabulka(); }

protected:
    void spocti(const KontextPohledu &k) override;

private:
    void upravMrizku();

    QTableView *mrizka_ = nullptr;
    ModelTabulky model_;
    RadkyCv radky_;
    Popis popis_;
    int skala_ = 100;
};

} // namespace results
