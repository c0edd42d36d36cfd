#pragma once

#include "../support/program.h"

#include "astro/asymetrie.h"
#include "main/tform1.h"
#include "results/pohledstatistiky.h"
#include "results/sestavavysledku.h"
#include "results/tform9.h"

#include <QLineEdit>
#include <QPrintDialog>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

// The program with its results window alone, on the last day of 2026, for the window tests.
namespace results {

inline const QDate dnes(2026, 12, 31);

struct Program : zkouska::Program {
    void spust(const std::vector<data::TZaznam> &zaznamy)
    {
        app::Sestava s;
        s.okna.push_back(oknoVysledku());
        s.tabulky = [](data::ZmenyZaznamu &z) { pridejAsymetrii(z); };
        zkouska::Program::spust(zaznamy, {.dnes = dnes, .sestava = std::move(s)});
    }
    TForm9 *vysledky() const { return static_cast<TForm9 *>(okno->otevreneOkno(QStringLiteral("Form9"))); }
    TForm9 *otevri()
    {
        okno->spust(app::Prikaz::vysledky1);
        return vysledky();
    }
    QAction *polozka(const char *nazev) const { return vysledky()->findChild<QAction *>(QString::fromLatin1(nazev)); }
    PohledStatistiky *statistika(int pohled) const
    {
        return static_cast<PohledStatistiky *>(vysledky()->pohledVysledku(pohled));
    }
    QTableView *mrizka() const { return vysledky()->findChild<QTableView *>(QStringLiteral("StringGrid1")); }
    const astro::TabulkyAsymetrie &asymetrie() const { return *okno->stav().zmeny.tabulka<astro::TabulkyAsymetrie>(); }
    // The next message is confirmed.
    void potvrd()
    {
        odpovedi.kroky.push_back([](QDialog &d) { zkouska::Odpovedi::klikni(d, "OK"); });
    }
    // The next dialog is the printer dialog, accepted; the printer is the PDF of zkouska::TiskDoPdf.
    void prijmiTisk()
    {
        odpovedi.kroky.push_back([](QDialog &d) {
            QVERIFY(qobject_cast<QPrintDialog *>(&d));
            d.done(QDialog::Accepted);
        });
    }
    // The next prompt is answered with the text (OK), or closed for an empty one.
    void odpovez(const QString &text)
    {
        odpovedi.kroky.push_back([text](QDialog &d) {
            if (text.isNull()) {
                d.reject();
                return;
            }
            d.findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(text);
            zkouska::Odpovedi::klikni(d, "OK");
        });
    }
};

// The grid as the window shows it, header row and label column included.
inline Tabulka zMrizky(const QTableView *m)
{
    const QAbstractItemModel *model = m->model();
    Tabulka t(model->rowCount() + 1, model->columnCount() + 1);
    for (int s = 0; s < model->columnCount(); ++s)
        t.bunka(0, s + 1) = model->headerData(s, Qt::Horizontal).toString();
    for (int r = 0; r < model->rowCount(); ++r) {
        t.bunka(r + 1, 0) = model->headerData(r, Qt::Vertical).toString();
        for (int s = 0; s < model->columnCount(); ++s)
            t.bunka(r + 1, s + 1) = model->index(r, s).data().toString();
    }
    return t;
}

} // namespace results
