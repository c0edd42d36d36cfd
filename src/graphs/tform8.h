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
class QScrollBar;

// The smoothed graph ("Vyhlazovací   grafy") and the north–south asymmetry graph ("Asymetrie
// graf"): one window class, the graph chosen when it opens.
namespace graphs {

class PlatnoOkna;

class TForm8 : public OknoGrafu
{
    Q_OBJECT

public:
    enum class Druh { Vyhlazeny, Asymetrie };
    TForm8(app::StavBehu &stav, Druh druh, FormaAsymetrie forma, QWidget *rodic = nullptr);

    QRect umisteni(QSize klient) const override;
    QString nazevObrazku() const override;

    Druh druh() const { return druh_; }
    QSize klient() const;
    QImage obrazekKlienta() const;
    int W() const { return W_; }
    int Z() const { return Z_; }
    double koeficient() const { return c_; }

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
    void ukazZvetseni();
    void potvrdZvetseni();

protected:
    void resizeEvent(QResizeEvent *udalost) override;
    void keyPressEvent(QKeyEvent *udalost) override;
    QImage obrazekF8() override;
    void poPrvnimUkazani() override;
    void zaznamyZmeneny() override;

private:
    Zaznamy zaznamy() const;
    CtiTabulku tabulka(TypAsymetrie T) const;
    void prepocti();
    void nastavRozsah();
    void obnovTitulek();
    void stiskniTlacitko(app::Prikaz prikaz);
    void kresli(QPainter &p, QSize velikost) const;
    VolbyVyhlazeneho volbyVyhlazeneho() const;
    void stavPanelu();
    void oznacFormuVHlavnimMenu();
    void ulozStranku();
    void vytvorPorovnani();
    void vytvorZvetseni();

    Druh druh_;
    int rada_ = 1;
    Cast H_ = Cast::Celek;
    int W_ = 3;
    TypAsymetrie T_ = TypAsymetrie::Zaznamovy;
    FormaAsymetrie forma_;
    int Z_ = 4;
    double c_ = 1.0;
    bool stupnice_ = false;
    bool celaMrizka_ = false;
    QString titulekOtevreni_;

    ModelVyhlazeny vyhlazeny_;
    ModelAsymetrie asymetrie_;

    PlatnoOkna *platno_ = nullptr;
    QScrollBar *posuv_ = nullptr;
    QScrollBar *koeficient_ = nullptr;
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
