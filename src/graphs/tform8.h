#pragma once

#include "asymetrie.h"
#include "grafasymetrie.h"
#include "grafvyhlazeny.h"

#include "oknografu.h"

#include <QActionGroup>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollBar;

namespace graphs {

// The smoothed or the asymmetry graph as the window shows it. On paper the smoothed graph has
// its page routine; the asymmetry graph prints the window's picture stretched over the page.
// Width of the coefficient bar at the canvas's right edge.
inline constexpr int sirkaKoeficientu = 18;

class PohledVyhlazeny : public app::Pohled
{
public:
    PohledVyhlazeny(const app::StavBehu &stav, bool vyhlazeny, FormaAsymetrie forma)
        : vyhlazeny(vyhlazeny)
        , forma(forma)
        , stav_(stav)
    {
    }
    bool naplnit() override;
    void kresli(QPainter &p, const app::Platno &platno) const override;

    // The tables kept for the run by the records-changed notice.
    CtiTabulku tabulka(TypAsymetrie T) const;
    // In pictures the grid runs to its full length (no size label there).
    VolbyVyhlazeneho volbyVyhlazeneho(bool obrazek = false) const;
    // A comparison to Brussels on the smoothed graph: the window shows its coefficient bar.
    bool sKoeficientem() const { return vyhlazeny && vyhlazenyModel.porovnani && vyhlazenyModel.porovnani->bruselR; }

    bool vyhlazeny;
    int rada = 1;
    Cast H = Cast::Celek;
    int W = 3;
    TypAsymetrie T = TypAsymetrie::Zaznamovy;
    FormaAsymetrie forma;
    int Z = 4;
    bool stupnice = false;
    bool celaMrizka = false;
    qint64 posun = 0;   // the scroll bar's value
    ModelVyhlazeny vyhlazenyModel;
    ModelAsymetrie asymetrie;

private:
    const app::StavBehu &stav_;
};

// The window of the smoothed graph "Vyhlazovací   grafy" (with the comparison panel and the
// zoom) and of the north–south asymmetry graph "Asymetrie    graf": one class on the panel
// provyhlazovaci, the graph chosen when it opens. Its view is PohledVyhlazeny; helvarek-export
// "graph --smoothed" and "graph --asymmetry" paint the same pictures and pages.
class TForm8 : public OknoGrafu
{
    Q_OBJECT

public:
    enum class Druh { Vyhlazeny, Asymetrie };
    TForm8(app::StavBehu &stav, Druh druh, FormaAsymetrie forma, QWidget *rodic = nullptr);

    QRect umisteni(QSize klient) const override;
    QString nazevObrazku() const override;

    Druh druh() const { return druh_; }
    // The main menu's graph commands while the window is open: the smoothed graph, or the
    // asymmetry graph of a form; the window switches to it.
    void prepni(Druh druh, FormaAsymetrie forma);
    QImage obrazekKlienta() const { return obrazekPlochy(); }
    int W() const { return pohled_.W; }
    int Z() const { return pohled_.Z; }
    double koeficient() const { return c_; }
    // The texts the smoothed graph writes on the canvas now, where it writes them.
    std::vector<ui::StitekGrafu> stitkyGrafu() const;

    void vyberRadu(int rada);
    void vyberCast(Cast H);
    void vyberTyp(TypAsymetrie T);
    void vyberFormu(FormaAsymetrie forma);
    void zmensit();
    void rozsirit();
    void stupnice();
    void tisk();
    void ulozVsechnyGrafy();
    void ukazPorovnani();
    void potvrdPorovnani();
    // "Spočítat k": the coefficient bar set to 1/k of the years drawn (the part of the Sun shown;
    // the whole disk for north and south together); a message when there is no k.
    void spocitejK();
    void ukazZvetseni();
    void potvrdZvetseni();

protected:
    void resizeEvent(QResizeEvent *udalost) override;
    void keyPressEvent(QKeyEvent *udalost) override;
    void poPrvnimUkazani() override;
    void zaznamyZmeneny() override;

private:
    Zaznamy zaznamy() const;
    void prepocti();
    void nastavRozsah();
    void obnovTitulek();
    void stiskniTlacitko(app::Prikaz prikaz);
    void stavPanelu();
    QMenuBar *vytvorMenu();
    void pridejVyberGrafu(QMenuBar *menu);
    void pridejTypGrafu(QMenuBar *menu);
    void pridejObsluhyPanelu();
    void vytvorKoeficient();
    void ukazKoeficient();
    void oznacFormuVHlavnimMenu();
    void ulozStranku();
    void vytvorPorovnani();
    void vytvorZvetseni();

    Druh druh_;
    double c_ = 1.0;
    QString titulekOtevreni_;
    PohledVyhlazeny pohled_;

    QScrollBar *koeficient_ = nullptr;
    QPushButton *spocitatK_ = nullptr;
    QFrame *porovnani_ = nullptr;
    std::vector<QCheckBox *> porovnaniRad_;
    QCheckBox *bruselR_ = nullptr;
    QCheckBox *bruselPlochy_ = nullptr;
    QCheckBox *tok_ = nullptr;
    QComboBox *vyberToku_ = nullptr;
    QFrame *zvetseni_ = nullptr;
    QLineEdit *poleW_ = nullptr;
    QActionGroup *rady_ = nullptr;
    QActionGroup *typy_ = nullptr;
    QActionGroup *formy_ = nullptr;
};

} // namespace graphs
