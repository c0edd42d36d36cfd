#pragma once

#include "data/recordstore.h"
#include "main/jazyk.h"
#include "main/sestava.h"
#include "main/stavbehu.h"
#include "main/startup.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QSize>

#include <functional>
#include <map>
#include <vector>

class QAbstractButton;
class QComboBox;
class QAction;
class QToolButton;
class QMdiArea;
class QMdiSubWindow;
class QToolBar;

namespace drawing { class TForm2; }
namespace entry { class TAboutBox; class TForm4; }

namespace app {

class OknoAnalyzy;
struct Tlacitko;

// What the program is started with: its directory, the day and the screen.
struct Prostredi {
    QString adresar;
    QDate dnes;
    QSize obrazovka;
    Jazyk jazyk = Jazyk::Cestina;  // the one this start speaks, checked in the language menu
};

inline const QString zpravaMalaObrazovka = QStringLiteral(QT_TRANSLATE_NOOP("app::TForm1", "Program je určen pro rozlišení 1024x768 a větší"));
inline constexpr int nejmensiSirkaObrazovky = 1020;
inline const QString otazkaZavritBezUlozeni =
    QStringLiteral(QT_TRANSLATE_NOOP("app::TForm1", "Data se nepodařilo uložit. Ukončit program přesto?"));

// The key list shown by "Nápověda".
inline const QString seznamKlaves =
    QStringLiteral(QT_TRANSLATE_NOOP("app::TForm1", " F8   - Uloží bitmapu okna\r F9   - Podkreslí zákres magnetosférou\r"
                                                    " F12  - Sloučení souborů dat pro fakule\r f      - Překreslování dat fakulí\r"
                                                    " p      - Přepočet ploch fakulí\r z-v   - zap.vyp propojení skupiny\r"));

// The date shown on the basic panel as the last change of the program.
inline const QString posledniUprava = QStringLiteral("31.12.2026");

// The main window: the frame of all child windows, with the menu and the tool panels. Creating it
// reads the program directory; closing it saves the data.
class TForm1 : public QMainWindow, public HlavniOkno
{
    Q_OBJECT

public:
    // sestava: the analysis windows and derived tables (tests give their own).
    explicit TForm1(Prostredi prostredi, Sestava sestava = sestavaProgramu());
    ~TForm1() override;

    StavBehu &stav() { return stav_; }
    data::RecordStore &store() { return store_; }
    const Start &start() const { return start_; }
    int skala() const { return skala_; }

    // Runs the command of a menu item or a basic-panel button: the main window's own, or it
    // opens (or brings forward) the analysis window of that command.
    void spust(Prikaz prikaz);
    bool maPrikaz(Prikaz prikaz) const;

    // Opens an analysis window with its own panel in place of the basic panel until it
    // closes; the menu items of the commands zakazane are disabled as long.
    void otevriOkno(OknoAnalyzy *okno, const std::vector<Prikaz> &zakazane = {});
    // The open analysis window of that objectName, or nullptr.
    OknoAnalyzy *otevreneOkno(const QString &nazev) const;

    entry::TForm4 *seznamDat() const { return seznamDat_; }

    void novyZFotografie() override { zadavaniClick(Prikaz::novy, true); }
    QToolButton *tlacitko(const QString &panel, Prikaz prikaz) override;
    QString typSkupin() override;
    // The menu item of the command, or nullptr.
    QAction *polozka(Prikaz prikaz) const;

    // The picture of the front child window as "Obrázek/" + nazevObrazku + ".jpg", after the
    // question whether to save it; the second without asking.
    void ulozOkno(const QString &nazevObrazku);
    void ulozOknoJpg(const QString &nazevObrazku);

protected:
    void showEvent(QShowEvent *udalost) override;
    void closeEvent(QCloseEvent *udalost) override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    void vytvorMenu();
    void vytvorPanely();
    void naplnPanel(const QString &nazev);
    QToolButton *vytvorTlacitko(const Tlacitko &t, QWidget *panel);
    void FormCreate();
    void poZobrazeni();
    void ukazMetodu();
    void vytvorOkna();
    void ukazPanel(const QString &panel);
    void obnovPanel();
    void otevri(const PopisOkna &popis, Prikaz prikaz);
    OknoAnalyzy *oknoPanelu(const QString &panel) const;
    void jinaAktivni(QMdiSubWindow *aktivni);
    void tlacitkoClick(const Tlacitko &t);
    void zaznamVybran();
    void zaznamyZmeneny();
    void vetsimensiClick();
    QMdiSubWindow *pridejOkno(QWidget *okno, bool zaviratelne);
    QSize plochaOken();
    data::Rezim rezimZadavani() const;
    void zadavaniClick(Prikaz prikaz, bool zFotografie = false);
    void importSrsClick();
    void importSilsoClick();
    void smazatClick();
    void zpetClick();
    QImage predniOkno() const;
    void exportClick(QString (*zprava)(const QString &), data::Status (*uloz)(const data::RecordStore &));
    void ulozitdatClick();
    void posledni1Click();
    void About1Click();
    void jazykClick(Jazyk jazyk);

    Prostredi prostredi_;
    Sestava sestava_;
    StavBehu stav_;
    // Short names for the parts of the run state the main window uses all over.
    data::RecordStore &store_ = stav_.store;
    Start &start_ = stav_.start;
    int &skala_ = stav_.skala;
    QMdiArea *mdi_;
    QToolBar *ToolBar1_;
    QHash<QString, QWidget *> panely_;
    std::vector<QPointer<OknoAnalyzy>> otevrena_;
    std::map<Prikaz, std::function<void()>> prikazy_;
    std::map<Prikaz, QAction *> polozky_;
    std::vector<QToolButton *> tlacitka_;  // the buttons of tlacitkaPanelu(), in its order (nullptr until made)
    QComboBox *typSkupin_ = nullptr;       // ComboBox1 of the panel provysledky, made with it
    entry::TForm4 *seznamDat_ = nullptr;
    drawing::TForm2 *zakres_ = nullptr;
    entry::TAboutBox *AboutBox_ = nullptr;
    int opravenychDat_ = 0;
    bool zobrazeno_ = false;
};

} // namespace app
