#pragma once

#include "mereni.h"
#include "tabulkaskupin.h"
#include "zapismereni.h"

#include "main/oknoanalyzy.h"

#include <QImage>
#include <QPointer>

#include <array>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QSpinBox;
class QTableWidget;
class QToolButton;

namespace measure {

class TForm13;

// The measurement window: a photographed paper drawing on screen, calibrated by its centre
// and north point (or the Sun's axis), on which the observer outlines the facular fields and
// clicks and paints the sunspot groups of the day's record.
class TForm11 : public app::OknoAnalyzy
{
    Q_OBJECT

public:
    explicit TForm11(app::StavBehu &stav);

    // Picture pixels of a point of the picture area, and back.
    QPointF naObraz(QPointF okno) const;
    QPointF naOkno(QPointF obraz) const;

    const Kalibrace &kalibrace() const { return kalibrace_; }
    const QImage &puvodni() const { return puvodni_; }
    const QImage &upraveny() const { return upraveny_; }
    const TabulkaSkupin &tabulka() const { return tabulka_; }
    const std::array<Obrys, poliFakuli> &obrysy() const { return obrysy_; }
    // The area window's point of the last measured position, picture pixels.
    QPointF posledniBod() const { return posledniBod_; }
    // The visible part of the picture painted on p, the outlines over it.
    void kresliObraz(QPainter &p, QSize velikost) const;

    static QString titulek(const data::TZaznam &z);
    // The caption's Czech text with the date in every language.
    QString nazevObrazku() const override;
    QRect umisteni(QSize klient) const override { return {1, 1, klient.width() - 10, klient.height() - 5}; }

protected:
    void FormDeactivate() override {}
    void FormClose() override;
    void zaznamyZmeneny() override;
    void keyReleaseEvent(QKeyEvent *udalost) override;
    void resizeEvent(QResizeEvent *udalost) override;
    void showEvent(QShowEvent *udalost) override;

private:
    enum class Krok { Nic, Stred, Sever, Osa };
    enum class Rezim { Zadny, Fakule, Skupiny };
    struct Kalibrovani {
        QPushButton *stred, *sever, *osa;
        QLabel *stredL, *severL;
    };

    void vytvorNastroje();
    QGroupBox *vytvorBoxFakuli();
    QGroupBox *vytvorBoxSkupin();
    Kalibrovani vytvorKalibrovani(QWidget *box, const QString &stredText);
    void vytvorPanely();
    void rozmisti();

    void OtevritClick();
    void otevriSoubor(const QString &cesta);
    void prestavObrazek();
    void nastavPosuvniky(bool naStred);
    void zoomClick(int krok);
    void orientace(bool horizontalne);

    void stredClick();
    void severClick(bool osa);
    void kalibracniKlik(QPointF bod);
    void nastavKalibracniTlacitka();

    void ImageMouseDown(QMouseEvent *u);
    void ImageMouseUp(QMouseEvent *u);
    void ImageMouseMove(QMouseEvent *u);
    void ukazLupu(QPointF bod);
    void lupeClick(bool zapnuto);

    void paramClick();
    void zacniObrys(QPointF bod);
    void pridejVrchol(QPointF bod);
    void SpinEdit1Change(int pole);
    void vyplnRadekBodu(int radek, QPointF bod);
    void smazPoleClick();
    void konecClick();

    void paramskvrClick();
    void SpinEdit2Change(int k);
    void jinakClick(int sloupec);
    void bodSkupiny(QPointF bod);
    void merplochyClick();
    void zapskvrnuClick();
    void konskvrClick();
    void ukazSkupinu();
    void resetPanel1();
    int aktualniSloupec() const;
    QStringList bunkyMrizky() const;

    void vybranJinyZaznam();
    void zobrazClick();
    void novyzakresClick();
    void ukonciRezim();
    void ohlas(const Zapis &z);

    QImage puvodni_;   // the picture as opened, oriented
    QImage upraveny_;  // the same through brightness and contrast
    int zvetseni_ = 6;
    Kalibrace kalibrace_;
    QPointF stredBod_;
    Krok krok_ = Krok::Nic;
    Rezim rezim_ = Rezim::Zadny;
    Cil cil_;
    std::array<Obrys, poliFakuli> obrysy_;
    std::array<bool, poliFakuli> odstranit_ {};  // fields "Smazat pole" removes at "Konec"
    int otevrenyObrys_ = 0;  // the field whose outline takes the next vertex, 0 for none
    TabulkaSkupin tabulka_ {};
    QPointF posledniBod_;
    bool lupaAktivni_ = false;
    int polomerLupy_ = 20;
    QString adresarObrazku_;
    bool vyberVpredu_ = false;

    QWidget *ToolBar1_;
    QWidget *plocha_;
    QScrollBar *hory_, *very_, *jas_, *kont_;
    QPushButton *Otevrit_, *vet_, *men_, *novyzakres_, *param_, *paramskvr_, *zobraz_, *Button2_;
    QToolButton *lupe_;
    QLabel *uhelL_, *vzdL_;
    QGroupBox *box_, *boxsk_, *GroupBox1_, *GroupBox2_;
    QWidget *Panel1_, *Panel2_;
    QLabel *Label10_, *Label13_, *napovedaL_, *bodyL_;
    Kalibrovani kalF_ {}, kalS_ {};
    QSpinBox *SpinEdit1_, *SpinEdit2_;
    QButtonGroup *cara_;
    QTableWidget *tabxy_, *tabskvrn_, *jinak_;
    QPushButton *konec_, *smazPole_, *merplochy_, *zapskvrnu_, *konskvr_;
    QComboBox *jaka_;
    TForm13 *lupa_ = nullptr;
};

} // namespace measure
