#pragma once

#include <QString>
#include <QWidget>

namespace app {

// A child window with a tool panel of its own: while it is open the main window shows that
// panel in place of the basic one and hands it the panel's button commands.
class OknoSPanelem : public QWidget
{
    Q_OBJECT

public:
    explicit OknoSPanelem(QString panel, QWidget *rodic = nullptr)
        : QWidget(rodic)
        , panel_(std::move(panel))
    {
    }

    const QString &panel() const { return panel_; }

    // Runs the window's handler of that name (a button of the panel was clicked).
    virtual void prikaz(const QString &obsluha) = 0;

private:
    QString panel_;
};

} // namespace app
