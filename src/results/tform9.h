#pragma once

#include "panelpristroje.h"
#include "paneltisku.h"
#include "pohledy.h"

#include "main/oknoanalyzy.h"

#include <QHash>

#include <map>
#include <memory>
#include <optional>

class QAction;
class QMenuBar;
class QScrollBar;

namespace results {

inline const QString otazkaMesice = QString::fromUtf8(QT_TRANSLATE_NOOP("results::TForm9", "Zadej měsíc a rok ? (2.2000)"));

// The results window "Výsledky": one of fourteen views at a time, chosen in its menu or on the
// main window's panel provysledky. The window only routes: each view computes, paints and
// prints itself (pohled.h); views that do not exist yet have their items disabled.
class TForm9 : public app::OknoAnalyzy
{
    Q_OBJECT

public:
    explicit TForm9(app::StavBehu &stav, QWidget *rodic = nullptr);
    ~TForm9() override;

    // At (5, 1), the main window's client area less s(20) in width and s(40) in height.
    QRect umisteni(QSize klient) const override;

    // The F8 picture is named after the Czech caption in every language.
    QString nazevObrazku() const override;

    int pohledCislo() const { return pohled_; }
    Oblast oblast() const { return oblast_; }
    PohledVysledku *pohledVysledku(int cislo) const;
    const Popis &popis() const { return popis_.popis; }

    // The month of the last answer to the month prompt (rok × 100 + mesic in zvolenyMesic()).
    std::optional<ZvolenyMesic> zvolenyMesic() const { return zvolenyMesic_; }
    // Asks "Zadej měsíc a rok ? (2.2000)": nothing when the prompt is closed or left empty; a
    // text that is no month asks again after a message.
    std::optional<ZvolenyMesic> zadejMesic();
    // Asks until a month with records is typed, or the user gives up.
    std::optional<ZvolenyMesic> mesicSDaty();

protected:
    void zaznamyZmeneny() override;
    // The results window stays open when another window becomes active.
    void FormDeactivate() override {}
    void FormClose() override;
    // The F8 picture is the view painted at the window's whole size.
    QSize velikostObrazku() const override { return size(); }
    void resizeEvent(QResizeEvent *udalost) override;
    // Keys of the view shown ("v" and "m" of the protocol page), then the base's.
    void keyPressEvent(QKeyEvent *udalost) override;
    void showEvent(QShowEvent *udalost) override;

private:
    void vytvorMenu();
    void pridejPolozky();
    QAction *polozka(app::Prikaz prikaz) const { return polozky_.at(prikaz); }
    void zvolPohled(int cislo, Oblast oblast, app::Prikaz polozkaMenu);
    void prekresli();
    void umistiOvladani();
    void ukazTlacitkoPanelu(app::Prikaz tlacitko, bool ukaz);
    void tiskvyslClick();
    // "Aktuální  &přístroj": the instrument panel for the view shown.
    void pristrojClick();
    // The station of the store's last record when it holds more than one, for Edit1.
    QString stanicePosledniho() const;
    std::optional<Pristroj> pristrojNadDialogem(bool jenOptika);
    // Button1 "OK" of the instrument panel: the lines kept and pristroj.dat rewritten.
    void pristrojPotvrzen(const PolePristroje &pole);
    void tiskPanelem(std::optional<app::RozsahTisku> rozsah);
    void prikazPohledu(const PrikazPohledu &p);
    KontextPohledu kontext(Oblast oblast, bool obnova = false) const;
    bool naplnZnovu(PohledVysledku &v);
    QSize velikostStrany() const;
    PohledVysledku *aktualni() const;

    NactenyPopis popis_;
    int pohled_ = 0;
    Oblast oblast_ = Oblast::Celkova;
    std::optional<ZvolenyMesic> zvolenyMesic_;
    app::Prikaz zaskrtnuta_ = app::Prikaz::zadny;  // the menu item of the view shown
    QWidget *mrizkaAktualni_ = nullptr;  // the controls of the view shown, nullptr for a drawn view
    std::map<int, std::unique_ptr<PohledVysledku>> pohledy_;
    std::vector<data::ZmenyZaznamu::Drzeni> drzeniPohledu_;  // the tables the view shown reads
    std::map<app::Prikaz, QAction *> polozky_;
    QMenuBar *MainMenu1_;
    app::PlochaPohledu *plocha_;
    QScrollBar *posuv_;
    PanelTisku *GroupBox1_;
    PanelPristroje *Panel1_;
};

} // namespace results
