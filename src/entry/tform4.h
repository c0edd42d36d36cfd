#pragma once

#include "entry/seznamdat.h"

#include <QWidget>

class QListWidget;
class QScrollBar;

namespace data { class RecordStore; }

namespace entry {

// The date list: one row per record, the chosen row is the current record.
class TForm4 : public QWidget
{
    Q_OBJECT

public:
    TForm4(data::RecordStore &store, int skala, QWidget *rodic = nullptr);

    // Removes the records whose dates cannot be read and fills the list for the rows the window
    // has room for; the number of records removed, each to be reported with zpravaOpravy.
    int FormCreate();
    // Shows and selects the current record (after a record is stored or "Poslední zákres").
    void ukazAktualni();
    // The width the window needs for its rows and scroll bar.
    int sirkaOkna() const;
    // Keys the list does not use itself go to cil (the drawing window), so that its keys work
    // while the list has the keyboard.
    void preposilejKlavesy(QWidget *cil) { cilKlaves_ = cil; }

    const SeznamDat &seznam() const { return seznam_; }

Q_SIGNALS:
    // Record k has become current.
    void zaznamVybran(int k);
    // F9 in the list: the drawing window is to underlay the magnetosphere.
    void magnetosfera();

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override;
    void resizeEvent(QResizeEvent *udalost) override;

private:
    void rozvrhni();
    int sirkaSeznamu() const;
    void napln();
    void ScrollBar1Change(int pozice);
    void ListBox1Click(int radek);
    void vyber(int k);

    data::RecordStore &store_;
    SeznamDat seznam_;
    int skala_;
    int vyskaRadku_ = 1;
    int sirkaRadku_ = 1;
    QWidget *cilKlaves_ = nullptr;
    QListWidget *ListBox1_;
    QScrollBar *ScrollBar1_;
};

} // namespace entry
