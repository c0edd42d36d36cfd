#pragma once

#include <QDialog>
#include <QImage>
#include <QPointF>

#include <optional>

class QButtonGroup;
class QLabel;
class QPushButton;
class QScrollBar;

namespace measure {

// The group area window: an excerpt of the drawing around one spot, magnified, on which the
// observer paints the spot with the right mouse button; the painted area in mm² of the
// 125-mm drawing goes back to the measurement window.
class TForm12 : public QDialog
{
    Q_OBJECT

public:
    // obrazek: the shown picture in picture pixels, stred: the spot on it, Rp: the disk radius.
    // vyskaPlochy: the height the window may take, 0 for the available height of its screen.
    TForm12(const QImage &obrazek, QPointF stred, int Rp, QWidget *rodic = nullptr, int vyskaPlochy = 0);

    // The area written by "Ukončit vyplnění"; nothing when the window was closed otherwise.
    std::optional<double> plocha() const { return plocha_; }
    // The area painted so far.
    double prubezna() const;
    int sirkaStetce() const { return sirkaStetce_; }
    const QImage &rastr() const { return rastr_; }

    // Where the excerpt is drawn in the window: 800 × 800 pixels, smaller on a screen too low
    // for them. The area raster keeps its 800 × 800 points whatever the size shown.
    QRect oblastVyrezu() const;

protected:
    void paintEvent(QPaintEvent *udalost) override;
    void mousePressEvent(QMouseEvent *udalost) override;
    void mouseMoveEvent(QMouseEvent *udalost) override;
    void mouseReleaseEvent(QMouseEvent *udalost) override;

private:
    enum class Stav { Pripraveno, Maluje };
    void tahni(QPoint okno);
    QRect naOkno(const QRect &vRastru) const;
    void posunVyrez();
    void Button2Click();
    void Button1Click();

    QImage obrazek_;
    QPointF stred_;
    int Rp_;
    double meritko_ = 1;  // window pixels per raster point
    QImage vyrez_;
    QImage rastr_;
    QImage stopy_;  // the painted strokes in red, the raster's own footprint
    Stav stav_ = Stav::Pripraveno;
    int sirkaStetce_ = 4;
    std::optional<double> plocha_;
    QLabel *Label1_;
    QScrollBar *ScrollBar1_;
    QScrollBar *ScrollBar2_;
};

} // namespace measure
