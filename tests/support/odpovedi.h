#pragma once

#include "ui/modalni.h"
#include "ui/tform14.h"
#include "entry/tform15.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <deque>
#include <functional>
#include <vector>

// Answers the program's dialogs in place of the user and remembers what they showed.
namespace zkouska {

struct Dialog {
    QString objekt;   // objectName of the dialog
    QString titulek;
    QString text;     // the message of a message window
    QSize velikost;
};

class Odpovedi
{
public:
    // Answers of the yes / no questions in order: true clicks "OK", false "Ne"; when none is
    // left the question window is closed.
    std::deque<bool> dotazy;
    // How the method dialog is answered.
    bool heliograficke = false;
    QString polomer = QStringLiteral("125");
    // Own steps for the next dialogs, taken before the answers above.
    std::deque<std::function<void(QDialog &)>> kroky;

    std::vector<Dialog> videne;

    Odpovedi() { ui::nastavOdpovidace([this](QDialog &d) { odpovez(d); }); }
    ~Odpovedi() { ui::nastavOdpovidace({}); }
    Odpovedi(const Odpovedi &) = delete;
    Odpovedi &operator=(const Odpovedi &) = delete;

    QStringList texty() const
    {
        QStringList t;
        for (const Dialog &d : videne)
            if (!d.text.isEmpty())
                t << d.text;
        return t;
    }
    int pocet(const QString &objekt) const
    {
        return int(std::count_if(videne.begin(), videne.end(), [&](const Dialog &d) { return d.objekt == objekt; }));
    }

    static void klikni(QDialog &d, const char *tlacitko)
    {
        d.findChild<QPushButton *>(QString::fromLatin1(tlacitko))->click();
    }

private:
    void odpovez(QDialog &d)
    {
        const auto *zprava = qobject_cast<ui::TForm14 *>(&d);
        videne.push_back({d.objectName(), d.windowTitle(), zprava ? zprava->zpravaText() : QString(), d.size()});
        if (!kroky.empty()) {
            const auto krok = std::move(kroky.front());
            kroky.pop_front();
            krok(d);
            return;
        }
        if (d.objectName() == QStringLiteral("Form14")) {
            const bool otazka = d.findChild<QPushButton *>(QStringLiteral("Ne"))->isVisibleTo(&d);
            if (!otazka) {
                klikni(d, "OK");
            } else if (!dotazy.empty()) {
                const bool ano = dotazy.front();
                dotazy.pop_front();
                klikni(d, ano ? "OK" : "Ne");
            }
        } else if (d.objectName() == QStringLiteral("Form15")) {
            d.findChild<QRadioButton *>(heliograficke ? QStringLiteral("heliograficke") : QStringLiteral("polarni"))->click();
            d.findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(polomer);
            klikni(d, "Potvrdit");
        } else if (d.objectName() == QStringLiteral("AboutBox")) {
            klikni(d, "OKButton");
        }
    }
};

} // namespace zkouska
