#pragma once

#include "data/status.h"

#include <QImage>
#include <QString>
#include <QStringView>

// Pictures of the front child window saved as JPEG files in the folder Obrázek of the
// program directory. The window grabs its client area; these functions do the rest.
namespace drawing {

inline constexpr int kvalitaObrazkuOkna = 90;
// The name of a window picture is at most 28 characters, as the windows set it.
inline constexpr int delkaNazvuObrazku = 28;
// The rightmost pixels of the client area are left out of the picture.
inline constexpr int orezVpravo = 5;

inline const QString otazkaUlozitOkno = QStringLiteral("            Uložit bitmapu okna ");
enum class Odpoved { Ano, Ne, Zrusit };

// The file name, without extension, for a picture name taken from a window caption or name:
// cut to 28 characters; path separators, drive colons, wildcard and quote characters, control
// and invisible characters and characters outside code page 1250 become "_"; runs of dots
// become one dot; dots and spaces at either end are dropped; a Windows device name gets a
// "_" in front; nothing left gives "okno". Czech letters stay as they are.
QString bezpecnyNazevObrazku(QStringView nazevObrazku);

// "Obrázek/" + the safe name + ".jpg", relative to the program directory.
QString cestaObrazku(QStringView nazevObrazku);

// The picture in 8 bits per pixel with a palette of its own colours, so that each pixel keeps
// its exact colour; a picture of more than 256 colours keeps its 256 most frequent ones and
// the other pixels take the nearest of them. Never dithered.
QImage osmibitovy(const QImage &obrazek);

// The client area without its rightmost 5 pixels, in 8 bits per pixel.
QImage obrazekOkna(const QImage &klientskaOblast);

// Encodes the picture in memory in format ("BMP", "PNG"; PNG by png::zakoduj) and writes it
// through the atomic writer: the file is written whole or not at all, and the message says why.
data::Status zapisObrazek(const QImage &obrazek, const QString &cesta, const char *format);

// Saves the picture of a window's client area as adresar/Obrázek/<name>.jpg, quality 90,
// creating the folder and replacing an existing file, without asking.
data::Status ulozOknoJpg(const QImage &klientskaOblast, QStringView nazevObrazku, const QString &adresar);

// The window's answer to otazkaUlozitOkno: Ano saves as ulozOknoJpg, Ne and Zrusit save
// nothing.
data::Status ulozOkno(Odpoved odpoved, const QImage &klientskaOblast, QStringView nazevObrazku,
                      const QString &adresar);

} // namespace drawing
