#pragma once

#include "main/sidc.h"
#include "main/startfiles.h"

#include "data/korona.h"
#include "data/recordstore.h"

#include <QDate>
#include <QCoreApplication>
#include <QStringList>

#include <functional>

// What the program does with its files when it starts and when it closes.
namespace app {

struct Start {
    float faktorZvetseni = 1.2f;
    Pristroj pristroj = vychoziPristroj();
    QByteArray doplnkovaData;
    SidcData sidc;
    data::KoronaData korona;
    QStringList pozorovatele;
    data::ZpravaNacteni nacteni;
    bool volbaMetody = false;  // record 1 names no method yet: the user must choose one
    QStringList zpravy;        // problems met, to be shown in this order
};

// Reads the settings, the records and the reference series of adresar.
Start spustit(data::RecordStore &store, const QString &adresar, QDate dnes);

// Takes the coordinate method and radius into the store; zDialogu when the user just chose it.
void nastavMetodu(data::RecordStore &store, bool heliograficke, double R, bool zDialogu);

QString titulekOkna(bool heliograficke, double R);

inline const QString otazkaZalohy = QStringLiteral(QT_TRANSLATE_NOOP("app::TForm1", "Vytvořit zálohový soubor dataxu bez nových dat ? "));

// Offers the backup of the records as loaded and saves datax.dat when records changed.
// dotaz answers a yes / no question. Returns the problems met.
QStringList zavrit(data::RecordStore &store, const std::function<bool(const QString &)> &dotaz);

} // namespace app
