#pragma once

#include "modeltabulky.h"
#include "pohled.h"

class QTableView;

// What views 5 and 6 share: StringGrid1 over a table of monthly statistics, printed through
// the print panel.
namespace results {

class PohledStatistiky : public PohledVysledku
{
public:
    bool naplnit() override;
    QWidget *ovladani(QWidget *plocha) override;
    // On the window and in the picture: the grid from its top visible row; on paper: page
    // platno.strana of the chosen range.
    void kresli(QPainter &p, const app::Platno &platno) const override;
    int pocetStran(QSize strana) const override;
    DruhTisku druhTisku() const override { return DruhTisku::Panelem; }
    bool tiskDialogem() const override { return true; }
    QString popisTisku(QSize strana) const override;
    void nastavRozsahTisku(app::RozsahTisku rozsah) override { rozsah_ = rozsah; }
    bool csvTlacitko() const override { return true; }
    // "namdocsv", the button "Do CSV souboru": the grid shown into CSVsoubory.
    void prikaz(app::Prikaz prikaz, const KontextPohledu &k) override;

    const Tabulka &tabulka() const { return model_.tabulka(); }
    QTableView *mrizka() const { return mrizka_; }

protected:
    // The table of the view; nothing when the view cannot be shown (a message has said why).
    virtual std::optional<Statistika> spocti(const KontextPohledu &k) const = 0;
    // Width of the grid before scaling.
    virtual int sirkaMrizky() const = 0;
    // View 5 (measured) or 6 (smoothed), for the CSV file.
    virtual bool namerena() const = 0;

private:
    void upravMrizku();
    app::RozvrhTisku rozvrh(QSize strana) const;

    QTableView *mrizka_ = nullptr;
    ModelTabulky model_;
    int skala_ = 100;
    app::RozsahTisku rozsah_ = app::RozsahTisku::Vse;
};

// The end of the window caption for a part of the Sun: "celkový", "sever", "jih".
QString nazevOblasti(Oblast oblast, JazykTitulku jazyk);

// The message shown when records had to be left out of a table.
QString zpravaVynechanych(int vynechano);

} // namespace results
