#pragma once

#include "graphs/kresbamotylku.h"

#include "main/oknoanalyzy.h"

#include <QMargins>

#include <map>

class QAction;
class QMenu;
class QMenuBar;
class QScrollBar;

namespace graphs {

// The butterfly diagram's view: the tables of the records and the window's own cache,
// painted by kresliMotylek with the window's switches.
class PohledMotylku : public app::Pohled
{
public:
    PohledMotylku(const app::StavBehu &stav, const VolbyMotylku &volby)
        : stav_(stav)
        , volby_(volby)
    {
    }
    bool naplnit() override;
    data::Casti cte() const override;
    void kresli(QPainter &p, const app::Platno &platno) const override;

    const PodkladMotylku &podklad() const { return podklad_; }
    // Where the diagram lies on a canvas: on the window between the window's menu and its
    // scroll bar (okraje); a picture (F8) and paper are the diagram only, the whole canvas.
    QRect oblast(const app::Platno &platno) const;
    // Sets p for the diagram's part of the canvas; the size the diagram is painted at.
    QSize pripravKresbu(QPainter &p, const app::Platno &platno) const;
    QMargins okraje;
    const astro::Motylek &tabulky() const;
    // Builds the corona's part when it is first asked for.
    void pripravKoronu();

private:
    const app::StavBehu &stav_;
    const VolbyMotylku &volby_;
    PodkladMotylku podklad_;
    astro::Motylek vlastniTabulky_;  // only when the run keeps no butterfly tables
    bool koronaPripravena_ = false;
};

// The butterfly-diagram window "Motýlkový diagram".
class Tform5 : public app::OknoAnalyzy
{
    Q_OBJECT

public:
    explicit Tform5(app::StavBehu &stav);

    QRect umisteni(QSize klient) const override;
    QString nazevObrazku() const override { return QStringLiteral("Motýlek"); }

    const VolbyMotylku &volby() const { return volby_; }
    const PohledMotylku &pohledMotylku() const { return pohled_; }
    int zakladniRotace() const { return graphs::zakladniRotace(pohled_.podklad(), volby_); }
    QAction *polozka(app::Prikaz prikaz) const { return polozky_.at(prikaz); }
    QScrollBar *posuv() const { return posuv_; }
    // The diagram's part of the client area, between the menu and the scroll bar.
    QRect platno() const { return pohled_.oblast({size()}); }
    // The F8 picture is the diagram's part only.
    QSize velikostObrazku() const override { return platno().size(); }

protected:
    void resizeEvent(QResizeEvent *udalost) override;
    void mousePressEvent(QMouseEvent *udalost) override;
    void mouseReleaseEvent(QMouseEvent *udalost) override;
    void wheelEvent(QWheelEvent *udalost) override;
    void showEvent(QShowEvent *udalost) override;
    void zaznamyZmeneny() override;

private:
    void vytvorMenu();
    QAction *pridejPolozku(QMenu *menu, const char *nazev, const QString &popis, app::Prikaz obsluha, bool zaskrtavaci);
    void zobraz(Zobrazeni z);
    void prepni(bool &prepinac);
    void zmenSirku(int sirka);
    void zmenVysku(int vyska);
    void podkreslit();
    void korona();
    void doplnkova();
    void stupnice();
    void tiskniMotylek();
    void obnov();
    void obnovTitulek();

    VolbyMotylku volby_;
    PohledMotylku pohled_;
    bool stupnice_ = false;
    QString titulek_;
    int stiskY_ = 0;
    bool panelNastaven_ = false;
    QMenuBar *menu_ = nullptr;
    QMenu *doplnkovaMenu_ = nullptr;
    QScrollBar *posuv_ = nullptr;
    std::map<app::Prikaz, QAction *> polozky_;
};

inline const QString zpravaBezKorony = QString::fromUtf8(QT_TRANSLATE_NOOP("graphs::Tform5", "Nejsou data pro koronu"));
inline const QString zpravaUzkeOkno = QString::fromUtf8(QT_TRANSLATE_NOOP("graphs::Tform5", "Okno je příliš úzké, není co tisknout."));

} // namespace graphs
