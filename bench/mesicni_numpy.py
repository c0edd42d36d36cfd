#!/usr/bin/python3
"""The measured monthly table of a program directory, computed with numpy from datax.dat.

Usage: mesicni_numpy.py DIR

Prints what `helvarek-export monthly DIR` prints: the comparison that shows what the companion
costs against a plain array script reading the same 1774-byte records (the layout of
src/data/zaznam.h). Records are read whole with numpy.fromfile; the date is parsed vectorised
where it is the usual dd.mm.yyyy and by the loader's own rules otherwise.
"""

import sys

import numpy as np

VELIKOST = 1774
MAX_MESICU = 2400

ZAZNAM = np.dtype({
    'names': ['dlzka', 'datum', 'pp', 'obr', 'q', 'gc', 'fc', 'rc', 'fpole', 'zvlastni', 'sever', 'jih'],
    'formats': ['u1', ('u1', 10), 'u1', 'u1', 'u1', '<u2', '<u2', '<u2', '<u2', 'u1', ('<u2', 8), ('<u2', 8)],
    'offsets': [0, 1, 11, 12, 13, 18, 20, 22, 24, 86, 1730, 1746],
    'itemsize': VELIKOST,
})

PRAZDNE = b' \t\n\v\f\r'
KODY = ['g  ', 'f  ', 'r  ', 'Cv ', 'SN ', 'RB ', 'plo', 'pol',
        'gc ', 'fc ', 'rc ', 'F  ', 'p  ', 'O  ', 'Q  ']


def platne(r, m, d):
    """Whether the Gregorian date exists (year 1 and later, as the loader reads dates)."""
    prestupny = (r % 4 == 0) & ((r % 100 != 0) | (r % 400 == 0))
    dnu = np.array([0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31])[np.clip(m, 0, 12)]
    dnu = dnu + ((m == 2) & prestupny)
    return (r >= 1) & (m >= 1) & (m <= 12) & (d >= 1) & (d <= dnu)


def jedno_datum(text):
    """The loader's rule for a date: three parts of 1..4 digits joined by dots, around blanks."""
    casti = text.strip(PRAZDNE).split(b'.')
    if len(casti) != 3 or any(not c or len(c) > 4 or not c.isdigit() for c in casti):
        return None
    d, m, r = (int(c) for c in casti)
    return (r, m, d) if platne(np.array(r), np.array(m), np.array(d)) else None


def data_zaznamu(z):
    """Year, month, day and whether the date is readable, for every record."""
    c = z['datum'].astype(np.int64) - ord('0')
    tecky = (z['datum'][:, 2] == ord('.')) & (z['datum'][:, 5] == ord('.'))
    cislice = np.all((c[:, [0, 1, 3, 4, 6, 7, 8, 9]] >= 0) & (c[:, [0, 1, 3, 4, 6, 7, 8, 9]] <= 9), axis=1)
    d = c[:, 0] * 10 + c[:, 1]
    m = c[:, 3] * 10 + c[:, 4]
    r = c[:, 6] * 1000 + c[:, 7] * 100 + c[:, 8] * 10 + c[:, 9]
    bezne = (z['dlzka'] >= 10) & tecky & cislice
    ok = bezne & platne(r, m, d)
    for i in np.nonzero(~bezne)[0]:
        delka = min(int(z['dlzka'][i]), 10)
        datum = jedno_datum(z['datum'][i, :delka].tobytes())
        if datum:
            r[i], m[i], d[i] = datum
            ok[i] = True
    return r, m, d, ok


def podil(citatel, jmenovatel, desetin):
    """A mean rounded half up to desetin decimals, right-aligned in five characters."""
    mocnina = 10 ** desetin
    z = (2 * citatel * mocnina + jmenovatel) // (2 * jmenovatel)
    text = str(z // mocnina)
    if desetin:
        text += '.' + str(z % mocnina).rjust(desetin, '0')
    return text.rjust(5)


def tabulka(adresar):
    z = np.fromfile(adresar + '/datax.dat', dtype=ZAZNAM, count=-1)
    r, m, d, ok = data_zaznamu(z)
    if not ok.any():
        return [['']]
    klic = r * 372 + m * 31 + d
    prvni = np.argmin(np.where(ok, klic, np.iinfo(np.int64).max))
    radek = (r - r[prvni]) * 12 + m - m[prvni] + 1
    ok &= radek <= MAX_MESICU
    mesicu = int(radek[ok].max())
    z, radek = z[ok], radek[ok]

    zvlastni = z['zvlastni'] != 0

    def soucet(hodnoty):
        return np.bincount(radek, weights=hodnoty, minlength=mesicu + 1).astype(np.int64)

    zaznamu = soucet(np.ones(len(z)))
    obycejnych = zaznamu - soucet(zvlastni)
    celkem = z['sever'].astype(np.int64) + z['jih']
    # The areas (quantities 7 and 8) of special records are never added.
    celkem[:, 6:] *= ~zvlastni[:, None]
    sloupce = [soucet(celkem[:, q]) for q in range(8)]
    sloupce += [soucet(z[p]) for p in ('gc', 'fc', 'rc', 'fpole', 'pp', 'obr', 'q')]

    bunky = [[''] + ['   ' + k for k in KODY]]
    for i in range(1, mesicu + 1):
        mesic = int(m[prvni]) - 1 + i - 1
        radek_bunek = [' %02d.%04d' % (mesic % 12 + 1, int(r[prvni]) + mesic // 12)]
        if zaznamu[i]:
            dd, aa = max(1, int(zaznamu[i])), max(1, int(obycejnych[i]))
            radek_bunek += [podil(int(sloupce[q][i]), dd if q < 6 else aa, 2) for q in range(8)]
            radek_bunek += [podil(int(sloupce[8 + s][i]), int(zaznamu[i]), 1) for s in range(7)]
        else:
            radek_bunek += [''] * 15
        bunky.append(radek_bunek)
    return bunky


def text_tabulky(bunky):
    sirky = [max(len(r[s]) for r in bunky) for s in range(len(bunky[0]))]
    return ''.join(' '.join(b.rjust(sirky[s]) for s, b in enumerate(r)).rstrip(' ') + '\n' for r in bunky)


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: mesicni_numpy.py DIR')
    sys.stdout.write(text_tabulky(tabulka(sys.argv[1])))
