#pragma once

#include "obrazkygrafu.h"

#include "oknografu.h"

#include <QActionGroup>

class QLabel;
class QMenu;
class QScrollBar;

// The daily graphs window "Grafy": one series of every record against time in three panels
// (total, north, south; or east, centre, west) or one magnified panel.
namespace graphs {

class PlatnoOkna;

class TForm6 : public OknoGrafu
{
    Q_OBJECT

public:
    explicit TForm6(app::StavBehu &stav, QWidget *rodic = nullptr);

    QRect umisteni(QSize klient) const override;
    QString nazevObrazku() const override { return windowTitle().left(20); }

    // What the graph shows now, as the pictures and the companion paint it.
    StavDenniho stavGrafu() const;
    QSize klient() const;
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
    QImage obrazekF8() override;
    void poPrvnimUkazani() override;
    void zaznamyZmeneny() override;

private:
    void prepocti();
    void nastavRozsah();
    void obnovTitulek();
    void stiskniTlacitko(app::Prikaz prikaz);
    void kresli(QPainter &p, QSize velikost) const;

    RadaDenni rada_ = RadaDenni::g;
    TypZobrazeni typ_ = TypZobrazeni::Vsechny;
    int D_ = 2;
    int rezimVelikosti_ = 0;
    bool stupnice_ = false;
    ModelDenni model_;
    RozvrhDenni rozvrh_;

    PlatnoOkna *platno_ = nullptr;
    QScrollBar *posuv_ = nullptr;
    QAction *tiskAkce_ = nullptr;
    QActionGroup *rady_ = nullptr;
    QActionGroup *typy_ = nullptr;
};

} // namespace graphs
