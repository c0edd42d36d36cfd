#pragma once

#include "obrazkygrafu.h"

#include "oknografu.h"

#include <QActionGroup>

class QLabel;
class QMenu;

namespace graphs {

// The daily graph as the window shows it: the series filled for the canvas's height, and for
// a print the series of the page's height; on paper the page arithmetic of the printer.
class PohledDenni : public app::Pohled
{
public:
    explicit PohledDenni(const app::StavBehu &stav)
        : stav_(stav)
    {
    }
    bool naplnit() override;
    void naplnitStrany(QSize strana) override;
    void kresli(QPainter &p, const app::Platno &platno) const override;

    StavDenniho graf;   // what is shown; posun follows the scroll bar
    int vyska = 0;      // the canvas height the series are filled for
    ModelDenni model;
    RozvrhDenni rozvrh;

private:
    const app::StavBehu &stav_;
    StranaDenniho strana_;
};

// The daily graphs window "Grafy" (panel prografy): one series of every record against time
// in three panels (total, north, south; or east, centre, west) or one magnified panel. Its
// view is PohledDenni; helvarek-export "graph" paints the same picture and page.
class TForm6 : public OknoGrafu
{
    Q_OBJECT

public:
    explicit TForm6(app::StavBehu &stav, QWidget *rodic = nullptr);

    QRect umisteni(QSize klient) const override;
    QString nazevObrazku() const override;

    // What the graph shows now, as the pictures and the companion paint it.
    StavDenniho stavGrafu() const { return pohled_.graf; }
    // The picture of the client area as it is painted now.
    QImage obrazekKlienta() const;
    // The size text of the saved pictures ("400", "500", "600"; empty until chosen); it lasts
    // for the run.
    static QString velikostText();

    void vyberRadu(RadaDenni rada);
    void vyberTyp(TypZobrazeni typ);
    void stupnice();
    void tisk();
    void velikost(int strana);
    void celeOkno();
    void ulozJednotlive();
    void ulozVsechnyObrazky();

protected:
    void resizeEvent(QResizeEvent *udalost) override;
    void predObrazkem() override;
    void mousePressEvent(QMouseEvent *udalost) override;
    void poPrvnimUkazani() override;
    void zaznamyZmeneny() override;

private:
    void prepocti();
    void nastavRozsah();
    void obnovTitulek();
    void stiskniTlacitko(app::Prikaz prikaz);
    PohledDenni pohled_;

    QAction *tiskAkce_ = nullptr;
    QActionGroup *rady_ = nullptr;
    QActionGroup *typy_ = nullptr;
};

} // namespace graphs
