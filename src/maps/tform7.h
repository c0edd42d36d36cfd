#pragma once

#include "pohledmapy.h"

#include "main/oknoanalyzy.h"

#include <QPointer>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QScrollBar;
class QToolBar;
class QToolButton;

// The map window "Mapa": synoptic maps of a Carrington rotation with the corona and
// magnetosphere layers, the long, tall and two-rotation maps and the corona views.
namespace maps {

inline constexpr const char *nejsouDataKorony = QT_TRANSLATE_NOOP("maps::TForm7", "Nejsou data pro koronu");
inline constexpr const char *nejsouDataMagnetosfery = QT_TRANSLATE_NOOP("maps::TForm7", "Nejsou data pro magnetosféru");

class TForm7 : public app::OknoAnalyzy
{
    Q_OBJECT

public:
    explicit TForm7(app::StavBehu &stav, QWidget *rodic = nullptr);
    ~TForm7() override;

    QRect umisteni(QSize klient) const override;
    QString nazevObrazku() const override;

    // The part of the window the view paints (below the menu and the tool bar).
    QRect plocha() const;
    // The view painted at the painting area's size with what was drawn on request.
    QImage obrazekMapy() const;
    const PohledMapy &pohledMapy() const { return pohled_; }
    const std::vector<PolozkaRotace> &rotace() const { return seznam_; }

protected:
    void FormDeactivate() override;
    void zaznamyZmeneny() override;
    void keyPressEvent(QKeyEvent *udalost) override;
    void mousePressEvent(QMouseEvent *udalost) override;
    void resizeEvent(QResizeEvent *udalost) override;
    void contextMenuEvent(QContextMenuEvent *udalost) override;

private:
    void vytvorMenu();
    void vytvorNastroje();
    void vytvorSeznamRotaci();
    void vytvorPosuvy();
    void vytvorVkladaniTextu();
    void pridejObsluhyPanelu();
    void vytvorPorovnani();
    void vytvorSrovnani();

    // Handlers, named as the panel and the menu call them.
    void vybermClick();
    void vyberRotace(int polozka);
    void ukaz(Rozlozeni r);
    void koronaView(Rozlozeni r);
    bool prepniVrstvu(bool zapnuto, bool maData, const QString &zprava);
    void koronapodClick();
    void magnetoSferaClick();
    void magnetoObrazekClick();
    void srovnaniClick();
    void dvakratClick();
    void vloztextClick();
    void porovnaniClick();
    void potvrditPorovnani();
    void tiskClick();
    void souhrnMagnetosfery();
    void magnetosferaZvlast();

    void prepocitej();   // view filled again and repainted
    void prekresli();    // the canvas painted again
    void naplnSeznam();
    // What was drawn on request over one map (histogram, typed texts, comparison) goes with it.
    void smazKresby();
    void titulek();
    void velikostOkna(int sirka, int vyska);
    void pas(bool horni, const QString &vrstva);
    void smazPas(bool horni);
    // Leaves the comparison mode: its panel hidden, its strips cleared, the offsets reset.
    void opustSrovnani();

    PohledMapy pohled_;
    std::vector<PolozkaRotace> seznam_;

    QMenuBar *menu_ = nullptr;
    QToolBar *nastroje_ = nullptr;
    QLabel *velikost_ = nullptr;
    QListWidget *seznamRotaci_ = nullptr;
    QScrollBar *ScrollBar1 = nullptr;  // corona graph
    QScrollBar *ScrollBar2 = nullptr;  // real corona
    QScrollBar *posuvMotyla_ = nullptr;
    QLineEdit *Edit5 = nullptr;
    QGroupBox *zadavani_ = nullptr;
    QLineEdit *od_ = nullptr, *do_ = nullptr, *cykly_ = nullptr, *otocka_ = nullptr;
    QComboBox *vetsi_ = nullptr;
    QGroupBox *Panelsrovnani = nullptr;
    QScrollBar *ScrollBar3 = nullptr;
    QLabel *posunPopis_ = nullptr;
    QAction *korona_ = nullptr;
    QAction *koronaPod_ = nullptr;
    QAction *mapaOtocky_ = nullptr;
    QAction *srovnani_ = nullptr;
    QToolButton *koronazap = nullptr, *magnetzap = nullptr, *magnobr = nullptr, *fakulzap = nullptr,
                *plochazap = nullptr, *mensivetsi = nullptr, *Stredfakuli = nullptr;

    bool zvetseno_ = false;
    bool vkladaniTextu_ = false;
    QPoint bodTextu_;
    int textu_ = 0;
    QString dolniVrstva_;
    int posunDolni_ = 0;
};

} // namespace maps
