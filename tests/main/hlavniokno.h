#pragma once

#include "../support/datovysoubor.h"
#include "../support/program.h"

#include "entry/tform4.h"
#include "main/tform1.h"

#include <QListWidget>
#include <QMdiSubWindow>
#include <QtTest>

// The main window's tests: the program started on 1 June 2024.
namespace hlavniokno {

inline const QDate dnes(2024, 6, 1);
inline const QSize obrazovka(1920, 1080);

// A program directory with an optional datax.dat and the main window started in it.
struct Program : zkouska::Program {
    void spust(QSize velikost = obrazovka)
    {
        vytvor({.dnes = dnes, .obrazovka = velikost});
        QVERIFY(odpovedi.videne.empty());
        okno->show();
        // The start's messages and questions come once the window is on the screen.
        QVERIFY(odpovedi.videne.empty());
        QCoreApplication::sendPostedEvents(okno.get(), QEvent::MetaCall);
    }
    int zaznamuV(const char *soubor) const { return int(zkouska::obsah(cesta(soubor)).size() / data::velikostZaznamu); }

    QWidget *panel(const QString &nazev) const { return okno->findChild<QWidget *>(nazev); }
    QListWidget *seznam() const { return okno->seznamDat()->findChild<QListWidget *>(QStringLiteral("ListBox1")); }
    QString titulekZakresu() const
    {
        for (QMdiSubWindow *w : okno->findChildren<QMdiSubWindow *>())
            if (w->widget() && w->widget()->objectName() == QStringLiteral("Form2"))
                return w->windowTitle();
        return {};
    }
    void zavri()
    {
        okno->close();
        okno.reset();
    }
};

} // namespace hlavniokno
