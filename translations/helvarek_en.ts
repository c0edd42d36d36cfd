<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>Nastroje</name>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Nový  zákres</source>
        <translation>New drawing</translation>
    </message>
    <message>
        <source>Zvláštní zákres</source>
        <translation>Special drawing</translation>
    </message>
    <message>
        <source>Oprava  záznamu</source>
        <translation>Correct a record</translation>
    </message>
    <message>
        <source>O</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Zadávání z přefoceného zákresu </source>
        <translation>Entry from a photographed drawing </translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Uložit data</source>
        <translation>Save data</translation>
    </message>
    <message>
        <source>Poslední záznam</source>
        <translation>Last record</translation>
    </message>
    <message>
        <source>Motýlkový diagram</source>
        <translation>Butterfly diagram</translation>
    </message>
    <message>
        <source>Denní grafy</source>
        <translation>Daily graphs</translation>
    </message>
    <message>
        <source>Vyhlazené grafy</source>
        <translation>Smoothed graphs</translation>
    </message>
    <message>
        <source>Asymetrie grafy</source>
        <translation>Asymmetry graphs</translation>
    </message>
    <message>
        <source>Synoptické mapy</source>
        <translation>Synoptic maps</translation>
    </message>
    <message>
        <source>Výsledky</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Zmenšit - zvětšit</source>
        <translation>Shrink - enlarge</translation>
    </message>
    <message>
        <source>Vzdálenost pomocné skvrny</source>
        <translation>Distance of the auxiliary spot</translation>
    </message>
    <message>
        <source>Orientace</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Uložit obrázek zákresu</source>
        <translation>Save a picture of the drawing</translation>
    </message>
    <message>
        <source>Uloží kopii okna v jpg </source>
        <translation>Saves a copy of the window as JPEG </translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Zúžit </source>
        <translation>Narrower </translation>
    </message>
    <message>
        <source>Rozšířit</source>
        <translation>Wider</translation>
    </message>
    <message>
        <source>Zvýšit</source>
        <translation>Taller</translation>
    </message>
    <message>
        <source>Snížit</source>
        <translation>Lower</translation>
    </message>
    <message>
        <source>Skupiny</source>
        <translation>Sunspot groups</translation>
    </message>
    <message>
        <source>Fakule</source>
        <translation>Faculae</translation>
    </message>
    <message>
        <source>Skvrny i fakule</source>
        <translation>Sunspots and faculae</translation>
    </message>
    <message>
        <source>Šířka fakulí</source>
        <translation>Width of the faculae</translation>
    </message>
    <message>
        <source>Výška skupin</source>
        <translation>Height of the groups</translation>
    </message>
    <message>
        <source>Výška vyhlazená</source>
        <translation>Smoothed height</translation>
    </message>
    <message>
        <source>Ohraničení</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>Veškeré ohraničení</source>
        <translation>All outlines</translation>
    </message>
    <message>
        <source>Podkreslit</source>
        <translation>Underlay</translation>
    </message>
    <message>
        <source>Podkreslit zelenou koronu</source>
        <translation>Underlay the green corona</translation>
    </message>
    <message>
        <source>Pl</source>
        <translation>Ar</translation>
    </message>
    <message>
        <source>Pk</source>
        <translation>Hm</translation>
    </message>
    <message>
        <source>Pl.F</source>
        <translation>Ar.F</translation>
    </message>
    <message>
        <source>Tři  křivky</source>
        <translation>Three curves</translation>
    </message>
    <message>
        <source>Celková koule</source>
        <translation>Whole disk</translation>
    </message>
    <message>
        <source>Severní  polokoule</source>
        <translation>Northern hemisphere</translation>
    </message>
    <message>
        <source>Jižní polokoule</source>
        <translation>Southern hemisphere</translation>
    </message>
    <message>
        <source>Stupnice</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>D</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>R</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Vyhlazená celková</source>
        <translation>Smoothed, whole disk</translation>
    </message>
    <message>
        <source>Vyhlazená severní</source>
        <translation>Smoothed, northern hemisphere</translation>
    </message>
    <message>
        <source>Vyhlazená jižní</source>
        <translation>Smoothed, southern hemisphere</translation>
    </message>
    <message>
        <source>Porovnání  sever a jih</source>
        <translation>North and south compared</translation>
    </message>
    <message>
        <source>S-J</source>
        <translation>N-S</translation>
    </message>
    <message>
        <source>Výběr rotace</source>
        <translation>Choose a Carrington rotation</translation>
    </message>
    <message>
        <source>Synoptická mapa</source>
        <translation>Synoptic map</translation>
    </message>
    <message>
        <source>Dlouhá mapa</source>
        <translation>Long map</translation>
    </message>
    <message>
        <source>Vysoká mapa</source>
        <translation>Tall map</translation>
    </message>
    <message>
        <source>Dvě mapy nad sebou </source>
        <translation>Two maps one above the other </translation>
    </message>
    <message>
        <source>Korona graf</source>
        <translation>Corona graph</translation>
    </message>
    <message>
        <source>Korona  motýlek</source>
        <translation>Corona butterfly diagram</translation>
    </message>
    <message>
        <source>KM</source>
        <translation>CB</translation>
    </message>
    <message>
        <source>Korona skutečná</source>
        <translation>Corona as observed</translation>
    </message>
    <message>
        <source>Pod kreslit koronu</source>
        <translation>Underlay the corona</translation>
    </message>
    <message>
        <source>Podkreslit magnetosférou</source>
        <translation>Underlay the magnetosphere data</translation>
    </message>
    <message>
        <source>Srovnávání</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>Před tiskem možno vložit text</source>
        <translation>A text can be placed before printing</translation>
    </message>
    <message>
        <source>Vla</source>
        <translation>Own</translation>
    </message>
    <message>
        <source>Ofi</source>
        <translation>Offi</translation>
    </message>
    <message>
        <source>Bez</source>
        <translation>Spotless</translation>
    </message>
    <message>
        <source>Do CSV souboru</source>
        <translation>To a CSV file</translation>
    </message>
    <message>
        <source>&amp;Zadávání</source>
        <translation>&amp;Entry</translation>
    </message>
    <message>
        <source>&amp;Nový zákres</source>
        <translation>&amp;New drawing</translation>
    </message>
    <message>
        <source>&amp;Zvlášťní zákres</source>
        <translation>&amp;Special drawing</translation>
    </message>
    <message>
        <source>&amp;Oprava  dat</source>
        <translation>&amp;Correct data</translation>
    </message>
    <message>
        <source>Import NOAA SRS…</source>
        <translation>Import NOAA SRS…</translation>
    </message>
    <message>
        <source>&amp;Uložit data</source>
        <translation>&amp;Save data</translation>
    </message>
    <message>
        <source>Uložit jako ASCI</source>
        <translation>Save as ASCII</translation>
    </message>
    <message>
        <source>Polohy fakulí CSV</source>
        <translation>Facular positions CSV</translation>
    </message>
    <message>
        <source>&amp;Poslední zákres</source>
        <translation>&amp;Last drawing</translation>
    </message>
    <message>
        <source>Tisk zákresu</source>
        <translation>Print the drawing</translation>
    </message>
    <message>
        <source>Ulož zákresy (bmp)</source>
        <translation>Save drawings (bmp)</translation>
    </message>
    <message>
        <source>&amp;Konec</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Grafy</source>
        <translation>&amp;Graphs</translation>
    </message>
    <message>
        <source>&amp;Motýlek</source>
        <translation>&amp;Butterfly diagram</translation>
    </message>
    <message>
        <source>&amp;Vyhlazovací</source>
        <translation>S&amp;moothed</translation>
    </message>
    <message>
        <source>&amp;Asymetrie</source>
        <translation>&amp;Asymmetry</translation>
    </message>
    <message>
        <source>Asymetrie rozdílová</source>
        <translation>Asymmetry as a difference</translation>
    </message>
    <message>
        <source>Asymetrie podílová</source>
        <translation>Asymmetry as a ratio</translation>
    </message>
    <message>
        <source>&amp;Mapy</source>
        <translation>Synoptic &amp;maps</translation>
    </message>
    <message>
        <source>&amp;Výsledky</source>
        <translation>&amp;Results</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Nápověda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Souřadnice slunce</source>
        <translation>Solar coordinates</translation>
    </message>
    <message>
        <source>Import SILSO…</source>
        <translation>Import SILSO…</translation>
    </message>
    <message>
        <source>Smazat záznam</source>
        <translation>Delete record</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Undo</translation>
    </message>
</context>
<context>
    <name>app::TForm1</name>
    <message>
        <source>Zákresy Sluneční fotosféry   Vizuálně   (Heliografické souřadnice)</source>
        <translation>Drawings of the solar photosphere   Visual   (Heliographic coordinates)</translation>
    </message>
    <message>
        <source>Zákresy Sluneční fotosféry  (Polární souřadnice)  (průměr zákresu  %1 mm)</source>
        <translation>Drawings of the solar photosphere  (Polar coordinates)  (drawing diameter  %1 mm)</translation>
    </message>
    <message>
        <source>Poslední úprava</source>
        <translation>Last change</translation>
    </message>
    <message>
        <source>Zvětšit</source>
        <translation>Enlarge</translation>
    </message>
    <message>
        <source>Zmenšit</source>
        <translation>Shrink</translation>
    </message>
    <message>
        <source>Záznam %1 má nečitelné datum „%2“, soubor nebyl uložen.</source>
        <translation>Record %1 has an unreadable date “%2”; the file was not saved.</translation>
    </message>
    <message>
        <source>Data skvrn budou uložena do souboru </source>
        <translation>The sunspot data will be saved to the file </translation>
    </message>
    <message>
        <source>Pozice fakulí budou uloženy do adresáře </source>
        <translation>The facular positions will be saved to the folder </translation>
    </message>
    <message>
        <source> Ostatní roky (%1) jsou zapsány.</source>
        <translation> The other years (%1) are written.</translation>
    </message>
    <message>
        <source>Roky %1–%2 ve složce SIDC: %3 dní s hodnotou, z toho %4 předběžných; přepsáno souborů: %5, beze změny: %6.</source>
        <translation>Years %1–%2 in the SIDC folder: %3 days with a value, %4 of them provisional; files rewritten: %5, unchanged: %6.</translation>
    </message>
    <message>
        <source>Záznam %1 má neplatné datum &quot;%2&quot;; oprav ho, než přidáš dny z SRS.</source>
        <translation>Record %1 has an invalid date &quot;%2&quot;; repair it before adding SRS days.</translation>
    </message>
    <message>
        <source>Z SRS nebylo uloženo nic:
</source>
        <translation>Nothing was saved from SRS:
</translation>
    </message>
    <message>
        <source>Z NOAA SRS uloženo dnů: %1</source>
        <translation>Days saved from NOAA SRS: %1</translation>
    </message>
    <message>
        <source>, přeskočeno: %1</source>
        <translation>, skipped: %1</translation>
    </message>
    <message>
        <source>
… a dalších %1 dnů</source>
        <translation>
… and %1 more days</translation>
    </message>
    <message>
        <source>den z SRS už v datech je</source>
        <translation>the SRS day is already in the data</translation>
    </message>
    <message>
        <source>den má vlastní zákres, ten zůstává</source>
        <translation>the day has its own drawing, which stays</translation>
    </message>
    <message>
        <source>týž den přináší už jiný soubor</source>
        <translation>another file already brings the same day</translation>
    </message>
    <message>
        <source> Před prvním uložením dat se celý soubor zkopíruje do %1.</source>
        <translation> Before the data are first saved, the whole file is copied to %1.</translation>
    </message>
    <message>
        <source>Záznam %1 souboru %2 nemá datum, data jím končí. Záznamů s datem za ním: %3 (první z %4); program je nepoužije.%5</source>
        <translation>Record %1 of the file %2 has no date; the data end with it. Dated records after it: %3 (the first of %4); the program will not use them.%5</translation>
    </message>
    <message>
        <source>Soubor %1 končí neúplným záznamem: posledních %2 bajtů se nepoužije.%3</source>
        <translation>The file %1 ends with an incomplete record: the last %2 bytes are not used.%3</translation>
    </message>
    <message>
        <source>Záznam %1 (%2) uvádí více než 40 skupin nebo fakulí, použije se jich 40.</source>
        <translation>Record %1 (%2) lists more than 40 groups or faculae; 40 of them are used.</translation>
    </message>
    <message>
        <source>Záznamy souboru %1 nejsou seřazené podle data: záznamů s dřívějším datem, než má záznam před nimi, je %2. Výsledky a grafy je berou podle data.</source>
        <translation>The records of the file %1 are not in date order: %2 records have an earlier date than the record before them. Results and graphs take them by date.</translation>
    </message>
    <message>
        <source>Odstraněny dočasné soubory přerušeného ukládání dat: %1.</source>
        <translation>Removed the temporary files of an interrupted save: %1.</translation>
    </message>
    <message>
        <source>Vytvořit zálohový soubor dataxu bez nových dat ? </source>
        <translation>Create a backup of datax without the new data? </translation>
    </message>
    <message>
        <source>Není vybrán žádný uložený záznam ke smazání.</source>
        <translation>No saved record is selected for deletion.</translation>
    </message>
    <message>
        <source>Import NOAA SRS</source>
        <translation>Import NOAA SRS</translation>
    </message>
    <message>
        <source>NOAA SRS (*SRS.txt *.txt);;Všechny soubory (*)</source>
        <translation>NOAA SRS (*SRS.txt *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Import SILSO</source>
        <translation>Import SILSO</translation>
    </message>
    <message>
        <source>SILSO SN_d_tot_V2.0, SN_d_hem_V2.0 (*.csv *.txt);;Všechny soubory (*)</source>
        <translation>SILSO SN_d_tot_V2.0, SN_d_hem_V2.0 (*.csv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Jazyk se změní při příštím spuštění programu.<byte value="xd"/>The language changes when the program starts next.</source>
        <translation>The language changes when the program starts next.<byte value="xd"/>Jazyk se změní při příštím spuštění programu.</translation>
    </message>
    <message>
        <source>Program je určen pro rozlišení 1024x768 a větší</source>
        <translation>The program needs a screen resolution of 1024x768 or more</translation>
    </message>
    <message>
        <source>Data se nepodařilo uložit. Ukončit program přesto?</source>
        <translation>The data could not be saved. Quit the program anyway?</translation>
    </message>
    <message>
        <source> F8   - Uloží bitmapu okna<byte value="xd"/> F9   - Podkreslí zákres magnetosférou<byte value="xd"/> F12  - Sloučení souborů dat pro fakule<byte value="xd"/> f      - Překreslování dat fakulí<byte value="xd"/> p      - Přepočet ploch fakulí<byte value="xd"/> z-v   - zap.vyp propojení skupiny<byte value="xd"/></source>
        <translation> F8   - Saves the window as a bitmap<byte value="xd"/> F9   - Magnetosphere under the drawing<byte value="xd"/> F12  - Merges the facular data files<byte value="xd"/> f      - Redraws the facular data<byte value="xd"/> p      - Recomputes the facular areas<byte value="xd"/> z-v   - Group linking on/off<byte value="xd"/></translation>
    </message>
    <message>
        <source>vše</source>
        <translation>all</translation>
    </message>
</context>
<context>
    <name>drawing::TForm2</name>
    <message>
        <source>Prázdný obrázek nelze uložit.</source>
        <translation>An empty picture cannot be saved.</translation>
    </message>
    <message>
        <source>Obrázek %1 nelze zakódovat: %2</source>
        <translation>Picture %1 cannot be encoded: %2</translation>
    </message>
    <message>
        <source>Obrázek %1 je příliš velký (%2 × %3 bodů), nelze jej načíst.</source>
        <translation>Picture %1 is too large (%2 × %3 pixels) to be loaded.</translation>
    </message>
    <message>
        <source>Soubor %1 je poškozený nebo neúplný: %2</source>
        <translation>File %1 is damaged or incomplete: %2</translation>
    </message>
    <message>
        <source>Soubor %1 není čitelný obrázek JPEG: %2</source>
        <translation>File %1 is not a readable JPEG picture: %2</translation>
    </message>
    <message>
        <source>Nejsou data pro magnetosféru</source>
        <translation>No data for the magnetosphere</translation>
    </message>
    <message>
        <source>Obrázek %1 se nepodařilo zakódovat.</source>
        <translation>Picture %1 could not be encoded.</translation>
    </message>
    <message>
        <source>Okno je příliš malé, obrázek nebyl uložen.</source>
        <translation>The window is too small; the picture was not saved.</translation>
    </message>
    <message>
        <source>Záznam %1 přidávaného souboru má neplatné datum &quot;%2&quot;. Nic nebylo sloučeno.</source>
        <translation>Record %1 of the file being added has an invalid date &quot;%2&quot;. Nothing was merged.</translation>
    </message>
    <message>
        <source>Chyba při čtení %1: %2</source>
        <translation>Error reading %1: %2</translation>
    </message>
    <message>
        <source>Soubor přináší %1 nových dnů, najednou lze přidat nejvýše %2. Nic nebylo sloučeno.</source>
        <translation>The file brings %1 new days; at most %2 can be added at once. Nothing was merged.</translation>
    </message>
    <message>
        <source>Lze přidat jen 1999 zakresu !! </source>
        <translation>Only 1999 drawings can be added !! </translation>
    </message>
    <message>
        <source>V přidaných datech jsou shodné datumy %1x! Vyloučit je?</source>
        <translation>The added data repeat dates already present %1 times! Leave them out?</translation>
    </message>
    <message>
        <source>Shodné datumy !     </source>
        <translation>Duplicate dates !     </translation>
    </message>
    <message>
        <source>Čas UT</source>
        <translation>Time UT</translation>
    </message>
    <message>
        <source>Podmínky</source>
        <translation>Seeing</translation>
    </message>
    <message>
        <source>Obraz</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Kvalita</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Rotace</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Lt</source>
        <translation>Lt</translation>
    </message>
    <message>
        <source>Bo</source>
        <translation>Bo</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>gc</source>
        <translation>gc</translation>
    </message>
    <message>
        <source>fc</source>
        <translation>fc</translation>
    </message>
    <message>
        <source>rc</source>
        <translation>rc</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>f</source>
        <translation>f</translation>
    </message>
    <message>
        <source>r</source>
        <translation>r</translation>
    </message>
    <message>
        <source>CV</source>
        <translation>CV</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>SN</translation>
    </message>
    <message>
        <source>RB</source>
        <translation>RB</translation>
    </message>
    <message>
        <source>Plocha</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Polokoule</source>
        <translation>Hemisph.</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>p.skv.</source>
        <translation>spots</translation>
    </message>
    <message>
        <source>č. sku.</source>
        <translation>group</translation>
    </message>
    <message>
        <source>Datum :             </source>
        <translation>Date :               </translation>
    </message>
    <message>
        <source>Pozorovatel :   </source>
        <translation>Observer :      </translation>
    </message>
    <message>
        <source>Stanice :           </source>
        <translation>Station :          </translation>
    </message>
    <message>
        <source>Plocha fakulí</source>
        <translation>Facular area</translation>
    </message>
    <message>
        <source>Zákres    </source>
        <translation>Drawing    </translation>
    </message>
    <message>
        <source>Uložit zákresy  jako BMP od --- do </source>
        <translation>Save drawings  as BMP from --- to </translation>
    </message>
    <message>
        <source>Uložit zákresy   JPG  od --- do </source>
        <translation>Save drawings   JPG  from --- to </translation>
    </message>
    <message>
        <source>Uložit bitmapu zákresu</source>
        <translation>Save the drawing as a bitmap</translation>
    </message>
    <message>
        <source>Při oboustranném tisku , zapnout v panelu tiskárny. </source>
        <translation>For double-sided printing, switch it on in the printer panel. </translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&quot;%1&quot; není platné celé číslo.</source>
        <translation>&quot;%1&quot; is not a valid whole number.</translation>
    </message>
    <message>
        <source>Orientace</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Z - V</source>
        <translation>W - E</translation>
    </message>
    <message>
        <source>S - J</source>
        <translation>N - S</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>Kvalita jpg</source>
        <translation>JPG quality</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Znaky před </source>
        <translation>Prefix </translation>
    </message>
    <message>
        <source>Tisk výce zákresů najednou od aktuálního</source>
        <translation>Print several drawings from the current one</translation>
    </message>
    <message>
        <source>Poly tisk</source>
        <translation>Multi print</translation>
    </message>
    <message>
        <source>počet</source>
        <translation>count</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <source> Č. skupiny</source>
        <translation> Group no.</translation>
    </message>
    <message>
        <source>Vzdál. stup.</source>
        <translation>Dist. deg.</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Slučování dataxů</source>
        <translation>Merging datax files</translation>
    </message>
    <message>
        <source>Vybrat soubor pro přidání</source>
        <translation>Choose a file to add</translation>
    </message>
    <message>
        <source>Sloučit</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>V - Z</source>
        <translation>E - W</translation>
    </message>
    <message>
        <source>J - S</source>
        <translation>S - N</translation>
    </message>
    <message>
        <source>Uložit změny do souboru datax?</source>
        <translation>Save the changes to the datax file?</translation>
    </message>
    <message>
        <source>Přepočet záznamů</source>
        <translation>Recomputing records</translation>
    </message>
</context>
<context>
    <name>entry::TAboutBox</name>
    <message>
        <source>Vývojáři</source>
        <translation>Developers</translation>
    </message>
    <message>
        <source>Zákresy sluneční fotosféry</source>
        <translation>Drawings of the solar photosphere</translation>
    </message>
    <message>
        <source>Verze %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Program Helvarek napsali a udržují jeho vývojáři
pro sluneční pozorovací program hvězdárny.

Zákresy, indexy aktivity, grafy, synoptické mapy
a zprávy pro datová centra.</source>
        <translation>Helvarek is written and maintained by its developers
for the observatory&apos;s solar observing programme.

Drawings, activity indices, graphs, synoptic maps
and reports for the data centres.</translation>
    </message>
</context>
<context>
    <name>entry::TForm15</name>
    <message>
        <source>Poloměr zákresu musí být číslo od 0 do 999 (mm).</source>
        <translation>The drawing radius must be a number from 0 to 999 (mm).</translation>
    </message>
    <message>
        <source>Poloměr zákresu</source>
        <translation>Drawing radius</translation>
    </message>
    <message>
        <source>Zadání souřadnic</source>
        <translation>Coordinate entry</translation>
    </message>
    <message>
        <source>Zadej souřadnice skupin</source>
        <translation>Enter the group coordinates</translation>
    </message>
    <message>
        <source>Metoda projekcí  - polární souřadnice</source>
        <translation>Projection method  - polar coordinates</translation>
    </message>
    <message>
        <source>Metoda vizuálně - heliografické souřadnice</source>
        <translation>Visual method - heliographic coordinates</translation>
    </message>
    <message>
        <source>Potvrdit</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Nebyl zvolen typ souřednic</source>
        <translation>No type of coordinates was chosen</translation>
    </message>
    <message>
        <source>Polární souřadnice - zadává se  úhel a vzdálenost skvrny od středu. <byte value="xd"/>Vizuálně - zadávají se souřadnice l b  zjištěné z jiných zdrojů.</source>
        <translation>Polar coordinates - the angle and the distance of the spot from the centre are entered. <byte value="xd"/>Visual - the coordinates l b found from other sources are entered.</translation>
    </message>
</context>
<context>
    <name>entry::TForm3</name>
    <message>
        <source>Maximálni počet skupin je 40 !</source>
        <translation>The greatest number of groups is 40!</translation>
    </message>
    <message>
        <source>Špatně zadaný typ skupiny</source>
        <translation>Wrong group type</translation>
    </message>
    <message>
        <source>Bylo špatně zadáno datum<byte value="xd"/>záznam nebude zapsán</source>
        <translation>The date was entered wrongly<byte value="xd"/>the record will not be written</translation>
    </message>
    <message>
        <source>Záznam již exisistuje !!! </source>
        <translation>The record already exists!!! </translation>
    </message>
    <message>
        <source>Není zadáno jméno pozorovatele</source>
        <translation>No observer name is entered</translation>
    </message>
    <message>
        <source>Již bylo uloženo 198 záktresů , pro jistotu zavři program a znona sputit </source>
        <translation>198 drawings have been saved already; to be safe, close the program and start it again </translation>
    </message>
    <message>
        <source>Úhel je maximálně 360 stupňů </source>
        <translation>The angle is at most 360 degrees </translation>
    </message>
    <message>
        <source>Maximální číslo v otočce je 70</source>
        <translation>The greatest number in a rotation is 70</translation>
    </message>
    <message>
        <source> Neni zadané datum !!!!</source>
        <translation> No date is entered!!!!</translation>
    </message>
    <message>
        <source>Špatně zadaná vzdálenst u skupin max. </source>
        <translation>Wrong group distance, max. </translation>
    </message>
    <message>
        <source>Špatně zadaná vzdálenost u fakulí max. </source>
        <translation>Wrong facula distance, max. </translation>
    </message>
    <message>
        <source>Čas &quot;%1&quot; není celé číslo.</source>
        <translation>The time &quot;%1&quot; is not a whole number.</translation>
    </message>
    <message>
        <source>Skupina %1, sloupec &quot;%2&quot;: &quot;%3&quot; není %4.</source>
        <translation>Group %1, column &quot;%2&quot;: &quot;%3&quot; is not %4.</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>poč</source>
        <translation>spots</translation>
    </message>
    <message>
        <source>s pen.</source>
        <translation>pen.</translation>
    </message>
    <message>
        <source>úhel</source>
        <translation>angle</translation>
    </message>
    <message>
        <source>vzd.</source>
        <translation>dist.</translation>
    </message>
    <message>
        <source>plocha.</source>
        <translation>area</translation>
    </message>
    <message>
        <source>mal.s.</source>
        <translation>small</translation>
    </message>
    <message>
        <source>č.sk1</source>
        <translation>no.1</translation>
    </message>
    <message>
        <source>č.sk2</source>
        <translation>no.2</translation>
    </message>
    <message>
        <source>úhel1</source>
        <translation>ang.1</translation>
    </message>
    <message>
        <source>vzd.1</source>
        <translation>dist.1</translation>
    </message>
    <message>
        <source>plo.1</source>
        <translation>area1</translation>
    </message>
    <message>
        <source>úhel2</source>
        <translation>ang.2</translation>
    </message>
    <message>
        <source>vzd.2</source>
        <translation>dist.2</translation>
    </message>
    <message>
        <source>plo.2</source>
        <translation>area2</translation>
    </message>
    <message>
        <source>Typ   = Typ skupiny</source>
        <translation>Type   = type of the group</translation>
    </message>
    <message>
        <source>poč.  = počet skvrn ve skupině</source>
        <translation>spots  = number of spots in the group</translation>
    </message>
    <message>
        <source>s pen = počet skvrn s penumbrou</source>
        <translation>pen.  = number of spots with a penumbra</translation>
    </message>
    <message>
        <source>  l        = heliografická délka</source>
        <translation>  l        = heliographic longitude</translation>
    </message>
    <message>
        <source>  b       = heliografická šířka</source>
        <translation>  b       = heliographic latitude</translation>
    </message>
    <message>
        <source> plocha= plocha skvrn ve skupině - miliontiny</source>
        <translation> area  = area of the group&apos;s spots - millionths</translation>
    </message>
    <message>
        <source> mal.s = počet malých skvrn menší než 20 mili.</source>
        <translation> small = number of small spots under 20 millionths</translation>
    </message>
    <message>
        <source>č.sk1. = číslo skupiny globalní</source>
        <translation>no.1  = global group number</translation>
    </message>
    <message>
        <source>č.sk2. = číslo skupiny v rotaci( důležité)</source>
        <translation>no.2  = group number in the rotation (important)</translation>
    </message>
    <message>
        <source> úhel = polární souřadnice  úhel</source>
        <translation> angle = polar coordinate  angle</translation>
    </message>
    <message>
        <source> vzd.  = polární souřadnice  vzdálenost</source>
        <translation> dist.  = polar coordinate  distance</translation>
    </message>
    <message>
        <source> plocha= plocha skvrn ve skupině</source>
        <translation> area  = area of the group&apos;s spots</translation>
    </message>
    <message>
        <source> mal.s = počet malých skvrn menší než 1 mm2</source>
        <translation> small = number of small spots under 1 mm2</translation>
    </message>
    <message>
        <source>uhel1  = úhel 1. pomocné skvrny</source>
        <translation>ang.1 = angle of the 1st auxiliary spot</translation>
    </message>
    <message>
        <source> vzd1. = vzdálenost 1. pomocné skvrny</source>
        <translation> dist.1 = distance of the 1st auxiliary spot</translation>
    </message>
    <message>
        <source> plo.1 = plocha 1. pomocné skvrny</source>
        <translation> area1 = area of the 1st auxiliary spot</translation>
    </message>
    <message>
        <source>uhel2  = úhel 2. pomocné skvrny</source>
        <translation>ang.2 = angle of the 2nd auxiliary spot</translation>
    </message>
    <message>
        <source> vzd2. = vzdálenost 2. pomocné skvrny</source>
        <translation> dist.2 = distance of the 2nd auxiliary spot</translation>
    </message>
    <message>
        <source> plo.2 = plocha 2. pomocné skvrny</source>
        <translation> area2 = area of the 2nd auxiliary spot</translation>
    </message>
    <message>
        <source>číslo</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>Čas    UT</source>
        <translation>Time   UT</translation>
    </message>
    <message>
        <source>PP</source>
        <translation>Cond.</translation>
    </message>
    <message>
        <source>Obr.</source>
        <translation>Img.</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>qc</source>
        <translation>qc</translation>
    </message>
    <message>
        <source>fc</source>
        <translation>fc</translation>
    </message>
    <message>
        <source>rc</source>
        <translation>rc</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Počet skupin</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>Počet fakulí pro kreslení</source>
        <translation>Faculae to draw</translation>
    </message>
    <message>
        <source>Pozorovatel</source>
        <translation>Observer</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Stanice</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Zvláštní záznam</source>
        <translation>Special record</translation>
    </message>
    <message>
        <source>Fakule %1, sloupec %2</source>
        <translation>Facula %1, column %2</translation>
    </message>
    <message>
        <source>Skupina %1, sloupec %2</source>
        <translation>Group %1, column %2</translation>
    </message>
    <message>
        <source>celé číslo</source>
        <translation>a whole number</translation>
    </message>
    <message>
        <source>Pole &quot;%1&quot; neobsahuje celé číslo: &quot;%2&quot;.</source>
        <translation>The field &quot;%1&quot; holds no whole number: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Fakule %1, vrchol %2: souřadnice nejsou celá čísla.</source>
        <translation>Facula %1, vertex %2: the coordinates are not whole numbers.</translation>
    </message>
    <message>
        <source>Změna souřadnic na l  b</source>
        <translation>Switch coordinates to l  b</translation>
    </message>
    <message>
        <source>Změna souřadnic na l b</source>
        <translation>Switch coordinates to l b</translation>
    </message>
    <message>
        <source>Změna souřadnic na úhel vzdálenost </source>
        <translation>Switch coordinates to angle distance </translation>
    </message>
    <message>
        <source>Nový zákres</source>
        <translation>New drawing</translation>
    </message>
    <message>
        <source>Zvlášťní záznam</source>
        <translation>Special record</translation>
    </message>
    <message>
        <source>Oprava dat</source>
        <translation>Data correction</translation>
    </message>
    <message>
        <source>Jméno pozorovatele</source>
        <translation>Name of the observer</translation>
    </message>
    <message>
        <source>Datum zákresu</source>
        <translation>Date of the drawing</translation>
    </message>
    <message>
        <source>Zadat čas ve formátu  bez dvojtečky   7:05  =  705</source>
        <translation>Enter the time without a colon   7:05  =  705</translation>
    </message>
    <message>
        <source>Podmínky pozorování</source>
        <translation>Observing conditions</translation>
    </message>
    <message>
        <source>Kvalita obrazu</source>
        <translation>Image quality</translation>
    </message>
    <message>
        <source>Počet skupin v centrální oblasti</source>
        <translation>Number of groups in the central zone</translation>
    </message>
    <message>
        <source>Počet skvrn v centrální oblasti</source>
        <translation>Number of spots in the central zone</translation>
    </message>
    <message>
        <source>Relativní číslo centrální oblasti</source>
        <translation>Relative number of the central zone</translation>
    </message>
    <message>
        <source>Pčet falulových polí </source>
        <translation>Number of facular fields </translation>
    </message>
    <message>
        <source>Pčet skupin na zákresu</source>
        <translation>Number of groups on the drawing</translation>
    </message>
    <message>
        <source>Počet fakulových polí pro jejich zakreslování</source>
        <translation>Number of facular fields to be drawn</translation>
    </message>
    <message>
        <source>Místo pozorování</source>
        <translation>Observing site</translation>
    </message>
    <message>
        <source>Počet vložených záznamů na jedno otevření programu</source>
        <translation>Records entered since the program was opened</translation>
    </message>
    <message>
        <source>Plocha se zadává v miliontinách </source>
        <translation>The area is entered in millionths </translation>
    </message>
    <message>
        <source>Potvrdit  zadávání</source>
        <translation>Confirm  entry</translation>
    </message>
    <message>
        <source>Návrat</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Zde se zadávají souřednice  vrcholů<byte value="xd"/> jednotlivých fakulových polí. <byte value="xd"/> Na jedno pole max. 6 vrcholů</source>
        <translation>Enter the coordinates of the vertices<byte value="xd"/> of each facular field here. <byte value="xd"/> At most 6 vertices per field</translation>
    </message>
    <message>
        <source>Skupiny</source>
        <translation>Sunspot groups</translation>
    </message>
    <message>
        <source>Fakule</source>
        <translation>Faculae</translation>
    </message>
    <message>
        <source>Špatně zadaný typ skupiny!</source>
        <translation>Wrong group type!</translation>
    </message>
    <message>
        <source>Formulář obsahuje zadání, které ještě není uloženo.
Uložit záznam, zahodit zadání, nebo se vrátit k zadávání?</source>
        <translation>The form holds an entry that is not saved yet.
Save the record, discard the entry, or go back to entering?</translation>
    </message>
    <message>
        <source>Uložit</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zahodit</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Zpět k zadávání</source>
        <translation>Back to entry</translation>
    </message>
</context>
<context>
    <name>entry::TForm4</name>
    <message>
        <source>Došlo k chybě zápisu data<byte value="xd"/>bube automaticky opraven</source>
        <translation>A date was written wrongly<byte value="xd"/>it will be corrected automatically</translation>
    </message>
    <message>
        <source>Výběr datumu</source>
        <translation>Choose a date</translation>
    </message>
</context>
<context>
    <name>graphs::TForm10</name>
    <message>
        <source>Souřadnice středu slunce</source>
        <translation>Coordinates of the Sun&apos;s centre</translation>
    </message>
    <message>
        <source>Okno je nizké - zvětšit jeho výšku+
   Pokud nelze tisk se neprovede ! </source>
        <translation>The window is too low - make it taller.
   Otherwise nothing is printed! </translation>
    </message>
    <message>
        <source>Posuv nahoru </source>
        <translation>Scroll up </translation>
    </message>
    <message>
        <source>leden-duben</source>
        <translation>Jan-Apr</translation>
    </message>
    <message>
        <source>květen-srpen</source>
        <translation>May-Aug</translation>
    </message>
    <message>
        <source>září- prosinec</source>
        <translation>Sep-Dec</translation>
    </message>
    <message>
        <source>zve</source>
        <translation>zoom</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Uložit obr.</source>
        <translation>Save pic.</translation>
    </message>
    <message>
        <source>Rok tabulky musí být celé číslo od 1 do 9999.</source>
        <translation>The table&apos;s year must be a whole number from 1 to 9999.</translation>
    </message>
    <message>
        <source>Měřítko musí být celé číslo od 1 do 160 (16 = skutečná velikost).</source>
        <translation>The scale must be a whole number from 1 to 160 (16 = actual size).</translation>
    </message>
    <message>
        <source>Heliografické souřadnice pro rok  %1</source>
        <translation>Heliographic coordinates for the year  %1</translation>
    </message>
    <message>
        <source>Rotace  </source>
        <translation>Rotation  </translation>
    </message>
    <message>
        <source>leden</source>
        <translation>January</translation>
    </message>
    <message>
        <source>únor</source>
        <translation>February</translation>
    </message>
    <message>
        <source>březen</source>
        <translation>March</translation>
    </message>
    <message>
        <source>duben</source>
        <translation>April</translation>
    </message>
    <message>
        <source>květen</source>
        <translation>May</translation>
    </message>
    <message>
        <source>červen</source>
        <translation>June</translation>
    </message>
    <message>
        <source>červenec</source>
        <translation>July</translation>
    </message>
    <message>
        <source>srpen</source>
        <translation>August</translation>
    </message>
    <message>
        <source>září</source>
        <translation>September</translation>
    </message>
    <message>
        <source>říjen</source>
        <translation>October</translation>
    </message>
    <message>
        <source>listopad</source>
        <translation>November</translation>
    </message>
    <message>
        <source>prosinec</source>
        <translation>December</translation>
    </message>
</context>
<context>
    <name>graphs::TForm6</name>
    <message>
        <source> Počet skupin</source>
        <translation> Number of groups</translation>
    </message>
    <message>
        <source> Počet skvrn</source>
        <translation> Number of sunspots</translation>
    </message>
    <message>
        <source> Relativní číslo</source>
        <translation> Relative number</translation>
    </message>
    <message>
        <source> CV  (McIntoshovo číslo)</source>
        <translation> CV  (McIntosh number)</translation>
    </message>
    <message>
        <source> SN  (Pettisovo číslo)</source>
        <translation> SN  (Pettis number)</translation>
    </message>
    <message>
        <source> RB  (Beckovo číslo)</source>
        <translation> RB  (Beck number)</translation>
    </message>
    <message>
        <source> Plocha skvrn disk</source>
        <translation> Sunspot area, disk</translation>
    </message>
    <message>
        <source> Plocha skvrn polokoule</source>
        <translation> Sunspot area, hemisphere</translation>
    </message>
    <message>
        <source> Plocha Fakulí</source>
        <translation> Facular area</translation>
    </message>
    <message>
        <source> Počet skupin </source>
        <translation> Number of groups </translation>
    </message>
    <message>
        <source>Celkový   -</source>
        <translation>Whole disk   -</translation>
    </message>
    <message>
        <source>Sever   -</source>
        <translation>North   -</translation>
    </message>
    <message>
        <source>Jih   -</source>
        <translation>South   -</translation>
    </message>
    <message>
        <source>Celkový   Sever   Jih  -</source>
        <translation>Whole disk   North   South  -</translation>
    </message>
    <message>
        <source>Graf   </source>
        <translation>Graph   </translation>
    </message>
    <message>
        <source>Všechny tři</source>
        <translation>All three</translation>
    </message>
    <message>
        <source>Celkový</source>
        <translation>Whole disk</translation>
    </message>
    <message>
        <source>Sever</source>
        <translation>North</translation>
    </message>
    <message>
        <source>Jih</source>
        <translation>South</translation>
    </message>
    <message>
        <source>&amp;g    Počet skupin</source>
        <translation>&amp;g    Number of groups</translation>
    </message>
    <message>
        <source>&amp;f     Počet skvrn</source>
        <translation>&amp;f     Number of sunspots</translation>
    </message>
    <message>
        <source>&amp;r     Relativní číslo</source>
        <translation>&amp;r     Relative number</translation>
    </message>
    <message>
        <source>&amp;CV</source>
        <translation>&amp;CV</translation>
    </message>
    <message>
        <source>&amp;SN</source>
        <translation>&amp;SN</translation>
    </message>
    <message>
        <source>&amp;RB</source>
        <translation>R&amp;B</translation>
    </message>
    <message>
        <source>&amp;Plocha</source>
        <translation>&amp;Area</translation>
    </message>
    <message>
        <source>Polo&amp;koule</source>
        <translation>&amp;Hemisphere</translation>
    </message>
    <message>
        <source>Plocha fakulí</source>
        <translation>Facular area</translation>
    </message>
    <message>
        <source>Poloha V-S-Z</source>
        <translation>Position E-C-W</translation>
    </message>
    <message>
        <source>&amp;Zavřít</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Výběr grafu</source>
        <translation>&amp;Graph</translation>
    </message>
    <message>
        <source>Ty&amp;p zobrazení</source>
        <translation>&amp;Display type</translation>
    </message>
    <message>
        <source>&amp;Tisk </source>
        <translation>&amp;Print </translation>
    </message>
    <message>
        <source>&amp;Stupnice</source>
        <translation>&amp;Scale</translation>
    </message>
    <message>
        <source>&amp;Rozměr uložení</source>
        <translation>Save si&amp;ze</translation>
    </message>
    <message>
        <source>Celé okno</source>
        <translation>Whole window</translation>
    </message>
    <message>
        <source>Uložit jednotlivě</source>
        <translation>Save one by one</translation>
    </message>
    <message>
        <source>Uložit všechny obrázky</source>
        <translation>Save all pictures</translation>
    </message>
    <message>
        <source>Plocha fakulí záznamu ze dne %1 není celé číslo; v grafu se počítá 0.</source>
        <translation>The facular area of the record of %1 is not a whole number; the graph counts it as 0.</translation>
    </message>
    <message>
        <source>Uloží se všechny grafy</source>
        <translation>All graphs will be saved</translation>
    </message>
    <message>
        <source>Leden</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Únor</source>
        <translation>February</translation>
    </message>
    <message>
        <source>Březen</source>
        <translation>March</translation>
    </message>
    <message>
        <source>Duben</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Květen</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Červen</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Červenec</source>
        <translation>July</translation>
    </message>
    <message>
        <source>Srpen</source>
        <translation>August</translation>
    </message>
    <message>
        <source>Září</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Říjen</source>
        <translation>October</translation>
    </message>
    <message>
        <source>Listopad</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Prosinec</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Led</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Úno</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Bře</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Dub</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>Kvě</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Čvn</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Čvc</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Srp</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Zář</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Říj</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>Lis</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>SEVER + JIH</source>
        <translation>NORTH + SOUTH</translation>
    </message>
    <message>
        <source>SEVER</source>
        <translation>NORTH</translation>
    </message>
    <message>
        <source>JIH</source>
        <translation>SOUTH</translation>
    </message>
    <message>
        <source>Východ</source>
        <translation>East</translation>
    </message>
    <message>
        <source>Střed</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Západ</source>
        <translation>West</translation>
    </message>
</context>
<context>
    <name>graphs::TForm8</name>
    <message>
        <source>   severní</source>
        <translation>   northern</translation>
    </message>
    <message>
        <source>   jižní</source>
        <translation>   southern</translation>
    </message>
    <message>
        <source>   severní a jižní</source>
        <translation>   northern and southern</translation>
    </message>
    <message>
        <source>   celkový</source>
        <translation>   whole disk</translation>
    </message>
    <message>
        <source>Vyhlazovací   grafy</source>
        <translation>Smoothed   graphs</translation>
    </message>
    <message>
        <source>Asymetrie    graf</source>
        <translation>Asymmetry    graph</translation>
    </message>
    <message>
        <source>Ve složce SIDC chybí denní data za roky %1.</source>
        <translation>The SIDC folder lacks the daily data of the years %1.</translation>
    </message>
    <message>
        <source>Spočítat k</source>
        <translation>Compute k</translation>
    </message>
    <message>
        <source>Koeficient k vlastního relativního čísla vůči bruselskému za zobrazené roky</source>
        <translation>The coefficient k of the own relative number against Brussels over the years shown</translation>
    </message>
    <message>
        <source>g   Počet skupin</source>
        <translation>g   Number of groups</translation>
    </message>
    <message>
        <source>f    Počet skvrn</source>
        <translation>f    Number of sunspots</translation>
    </message>
    <message>
        <source>r    Relativní číslo</source>
        <translation>r    Relative number</translation>
    </message>
    <message>
        <source>CV</source>
        <translation>CV</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>SN</translation>
    </message>
    <message>
        <source>RB</source>
        <translation>RB</translation>
    </message>
    <message>
        <source>Plocha</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Polokoule</source>
        <translation>Hemisphere</translation>
    </message>
    <message>
        <source>Počet skupin</source>
        <translation>Number of groups</translation>
    </message>
    <message>
        <source>Počet skvrn</source>
        <translation>Number of sunspots</translation>
    </message>
    <message>
        <source>Relativní čislo</source>
        <translation>Relative number</translation>
    </message>
    <message>
        <source>CV  index</source>
        <translation>CV  index</translation>
    </message>
    <message>
        <source>SN  index</source>
        <translation>SN  index</translation>
    </message>
    <message>
        <source>RB  index</source>
        <translation>RB  index</translation>
    </message>
    <message>
        <source>Plocha </source>
        <translation>Area </translation>
    </message>
    <message>
        <source>Polokoule  plocha</source>
        <translation>Hemisphere  area</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Stupnice</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Uložit všechny grafy</source>
        <translation>Save all graphs</translation>
    </message>
    <message>
        <source>Tisk </source>
        <translation>Print </translation>
    </message>
    <message>
        <source>Porovnání</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>Výběr grafu</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Zvětšovat</source>
        <translation>Magnify</translation>
    </message>
    <message>
        <source>Typ grafu</source>
        <translation>Graph type</translation>
    </message>
    <message>
        <source>Záznamový</source>
        <translation>Per record</translation>
    </message>
    <message>
        <source>Měsíční</source>
        <translation>Monthly</translation>
    </message>
    <message>
        <source>Roční</source>
        <translation>Yearly</translation>
    </message>
    <message>
        <source>Rozdílová  asym</source>
        <translation>Difference  asym</translation>
    </message>
    <message>
        <source>Podílová  asym</source>
        <translation>Ratio  asym</translation>
    </message>
    <message>
        <source>Posouvání koeficientu  brusel</source>
        <translation>Shifts the Brussels  coefficient</translation>
    </message>
    <message>
        <source>Brusel r</source>
        <translation>Brussels r</translation>
    </message>
    <message>
        <source>Brusel plochy</source>
        <translation>Brussels areas</translation>
    </message>
    <message>
        <source>Rádiový tok</source>
        <translation>Radio flux</translation>
    </message>
    <message>
        <source>Výběr toku</source>
        <translation>Choice of flux</translation>
    </message>
    <message>
        <source>Potvrdit</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Zvětšení</source>
        <translation>Magnification</translation>
    </message>
    <message>
        <source>Asymetrie  sever-jih   graf  -  </source>
        <translation>N-S  asymmetry   graph  -  </translation>
    </message>
    <message>
        <source>Brusel R</source>
        <translation>Brussels R</translation>
    </message>
    <message>
        <source>Relativní číslo</source>
        <translation>Relative number</translation>
    </message>
    <message>
        <source> CV  (McIntoshovo číslo)</source>
        <translation> CV  (McIntosh number)</translation>
    </message>
    <message>
        <source> SN  (Pettisovo číslo)</source>
        <translation> SN  (Pettis number)</translation>
    </message>
    <message>
        <source> RB  (Beckovo číslo)</source>
        <translation> RB  (Beck number)</translation>
    </message>
    <message>
        <source> Plocha  skvrn  disk</source>
        <translation> Sunspot  area,  disk</translation>
    </message>
    <message>
        <source> Plocha skvrn  polokoule</source>
        <translation> Sunspot area,  hemisphere</translation>
    </message>
</context>
<context>
    <name>graphs::Tform5</name>
    <message>
        <source>Motýlek   Fakule</source>
        <translation>Butterfly diagram   Faculae</translation>
    </message>
    <message>
        <source>Motýlek   Skvrny a fakule</source>
        <translation>Butterfly diagram   Sunspots and faculae</translation>
    </message>
    <message>
        <source>Motýlek   Skvrny</source>
        <translation>Butterfly diagram   Sunspots</translation>
    </message>
    <message>
        <source>&amp;Zavřít</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Tisk </source>
        <translation>&amp;Print </translation>
    </message>
    <message>
        <source>&amp;Zobrazeni</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Skvrny</source>
        <translation>&amp;Sunspots</translation>
    </message>
    <message>
        <source>&amp;Fakule</source>
        <translation>&amp;Faculae</translation>
    </message>
    <message>
        <source>&amp;Celek</source>
        <translation>&amp;Both</translation>
    </message>
    <message>
        <source>&amp;Ohraničení</source>
        <translation>&amp;Outline</translation>
    </message>
    <message>
        <source>Výška skvrn</source>
        <translation>Sunspot height</translation>
    </message>
    <message>
        <source>Výška vyhlazená</source>
        <translation>Smoothed height</translation>
    </message>
    <message>
        <source>Ohraničení</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>Kreslit vše </source>
        <translation>Draw all </translation>
    </message>
    <message>
        <source>Nepodkreslit</source>
        <translation>No underlay</translation>
    </message>
    <message>
        <source>Podkreslit koronu</source>
        <translation>Underlay the corona</translation>
    </message>
    <message>
        <source>&amp;Doplňková data</source>
        <translation>&amp;Additional data</translation>
    </message>
    <message>
        <source>Zapnout</source>
        <translation>Switch on</translation>
    </message>
    <message>
        <source>&amp;Stupnice</source>
        <translation>&amp;Scale</translation>
    </message>
    <message>
        <source>Podkreslit koronou</source>
        <translation>Underlay with corona</translation>
    </message>
    <message>
        <source>Nekreslit koronu</source>
        <translation>No corona underlay</translation>
    </message>
    <message>
        <source>Vypnout</source>
        <translation>Switch off</translation>
    </message>
    <message>
        <source>Podkreslit</source>
        <translation>Underlay</translation>
    </message>
    <message>
        <source>Nejsou data pro koronu</source>
        <translation>No corona data</translation>
    </message>
    <message>
        <source>Okno je příliš úzké, není co tisknout.</source>
        <translation>The window is too narrow; there is nothing to print.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Nelze vytvořit adresář programu </source>
        <translation>Cannot create the program directory </translation>
    </message>
</context>
<context>
    <name>maps::TForm7</name>
    <message>
        <source>Mapa   %1 - %2</source>
        <translation>Synoptic map   %1 - %2</translation>
    </message>
    <message>
        <source>Mapa</source>
        <translation>Synoptic map</translation>
    </message>
    <message>
        <source>Číslo rotace  %1     %2 - %3</source>
        <translation>Carrington rotation  %1     %2 - %3</translation>
    </message>
    <message>
        <source>Rotace</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Rok %1</source>
        <translation>Year %1</translation>
    </message>
    <message>
        <source>Východní</source>
        <translation>East</translation>
    </message>
    <message>
        <source>Západní</source>
        <translation>West</translation>
    </message>
    <message>
        <source>&amp;Zavřít</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source> &amp;Rotace</source>
        <translation> &amp;Rotation</translation>
    </message>
    <message>
        <source>&amp;Mapy</source>
        <translation>&amp;Maps</translation>
    </message>
    <message>
        <source>Mapa otočky</source>
        <translation>Rotation map</translation>
    </message>
    <message>
        <source>Dlouhá  mapa</source>
        <translation>Long  map</translation>
    </message>
    <message>
        <source>Vysoká  mapa</source>
        <translation>Tall  map</translation>
    </message>
    <message>
        <source>Korona</source>
        <translation>Corona</translation>
    </message>
    <message>
        <source>Korona Graf</source>
        <translation>Corona graph</translation>
    </message>
    <message>
        <source>Korona motýl</source>
        <translation>Corona butterfly</translation>
    </message>
    <message>
        <source>Korona skutečná</source>
        <translation>Corona as observed</translation>
    </message>
    <message>
        <source>Korona pod mapu</source>
        <translation>Corona under the map</translation>
    </message>
    <message>
        <source>MagnetoSfera</source>
        <translation>Magnetosphere</translation>
    </message>
    <message>
        <source>Srovnávání</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>Dvě nadsebou</source>
        <translation>Two rotations stacked</translation>
    </message>
    <message>
        <source>&amp;Tisk</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>K</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Zapnout - vypnout koronu</source>
        <translation>Corona on - off</translation>
    </message>
    <message>
        <source>Mg</source>
        <translation>Mg</translation>
    </message>
    <message>
        <source>Zapnout vypnout magnetosféru</source>
        <translation>Magnetosphere on / off</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Zapnout vypnout fakule</source>
        <translation>Faculae on / off</translation>
    </message>
    <message>
        <source>P</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Zapnout vypnout plochy</source>
        <translation>Areas on / off</translation>
    </message>
    <message>
        <source>Zmenšit</source>
        <translation>Shrink</translation>
    </message>
    <message>
        <source>Porovnání</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Porovnání magnetosféry</source>
        <translation>Magnetosphere comparison</translation>
    </message>
    <message>
        <source>SF</source>
        <translation>FC</translation>
    </message>
    <message>
        <source>Zvětšit</source>
        <translation>Enlarge</translation>
    </message>
    <message>
        <source>Není něco zadino  musí to opravit pak to bude dobre</source>
        <translation>Something is not entered yet  it has to be fixed first</translation>
    </message>
    <message>
        <source>Korona zvvlašť</source>
        <translation>Corona separately</translation>
    </message>
    <message>
        <source>Magnetosféra zvlášť</source>
        <translation>Magnetosphere separately</translation>
    </message>
    <message>
        <source>Nejsou data pro koronu</source>
        <translation>No corona data</translation>
    </message>
    <message>
        <source>Nejsou data pro magnetosféru</source>
        <translation>No magnetosphere data</translation>
    </message>
    <message>
        <source>Zadávání  </source>
        <translation>Input  </translation>
    </message>
    <message>
        <source>Od  °</source>
        <translation>From  °</translation>
    </message>
    <message>
        <source>Do  °</source>
        <translation>To  °</translation>
    </message>
    <message>
        <source>Cykly</source>
        <translation>Cycles</translation>
    </message>
    <message>
        <source>Otočka</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Větší</source>
        <translation>Larger</translation>
    </message>
    <message>
        <source>Menší</source>
        <translation>Smaller</translation>
    </message>
    <message>
        <source>Potvrdit</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Horní</source>
        <translation>Upper</translation>
    </message>
    <message>
        <source>Skvrny</source>
        <translation>Sunspots</translation>
    </message>
    <message>
        <source>Fakule</source>
        <translation>Faculae</translation>
    </message>
    <message>
        <source>Magnetosféra</source>
        <translation>Magnetosphere</translation>
    </message>
    <message>
        <source>Mazání</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>Dolní</source>
        <translation>Lower</translation>
    </message>
    <message>
        <source>Posuv v otočkách</source>
        <translation>Shift in rotations</translation>
    </message>
    <message>
        <source>Zatím posuv fakulí nefunguje</source>
        <translation>Shifting the faculae does not work yet</translation>
    </message>
    <message>
        <source>Nejsou další data</source>
        <translation>No further data</translation>
    </message>
    <message>
        <source>Počítá se</source>
        <translation>Computing</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Koronová data pro otočku %1 nejsou: načtené roky %2 - %3.</source>
        <translation>No corona data for rotation %1: years loaded %2 - %3.</translation>
    </message>
    <message>
        <source>Do polí Od °, Do °, Cykly a Otočka patří celá čísla.</source>
        <translation>From °, To °, Cycles and Rotation take whole numbers.</translation>
    </message>
    <message>
        <source>Cykly: zadejte 1 až %1.</source>
        <translation>Cycles: enter 1 to %1.</translation>
    </message>
    <message>
        <source>Šířky: Od ° musí být větší než Do °, obě od -90 do 90.</source>
        <translation>Latitudes: From ° must be greater than To °, both from -90 to 90.</translation>
    </message>
    <message>
        <source>Otočka: zadejte rotaci od %1 do %2.</source>
        <translation>Rotation: enter a rotation from %1 to %2.</translation>
    </message>
</context>
<context>
    <name>measure::TForm11</name>
    <message>
        <source>Měření fakulí     </source>
        <translation>Facular measurement     </translation>
    </message>
    <message>
        <source>Špatně zadaný typ skupiny</source>
        <translation>Wrong group type</translation>
    </message>
    <message>
        <source>Nabyl zadán typ nebo číslo skupiny  - povinné</source>
        <translation>Group type or number not entered  - required</translation>
    </message>
    <message>
        <source>Sloupec „%1“: „%2“ není číslo od %3 do %4.</source>
        <translation>Column “%1”: “%2” is not a number from %3 to %4.</translation>
    </message>
    <message>
        <source>Klik pravým tlačítkem myši -úvodní bod. Klik levým, vytvoří čáru - max 6. bodů. Vytvoří se <byte value="xd"/>obkreslení fakulového pole. Velkou fakuli možno rozdělit. Max počet na zákres je 40. </source>
        <translation>Right click - first point. Left click draws a line - at most 6 points. This makes the <byte value="xd"/>outline of a facular field. A large facula can be split. At most 40 per drawing. </translation>
    </message>
    <message>
        <source>Prvně je třeba zadat souřadnice skvrny<byte value="xd"/>              nebo druhotné skvrny !</source>
        <translation>First enter the coordinates of the spot<byte value="xd"/>              or of the secondary spot !</translation>
    </message>
    <message>
        <source>Otevřít</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Vybrat obrázek zákresu </source>
        <translation>Choose a picture of a drawing </translation>
    </message>
    <message>
        <source>Nový  zákres</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Param- Fakule</source>
        <translation>Faculae</translation>
    </message>
    <message>
        <source>Param skvrny</source>
        <translation>Spots</translation>
    </message>
    <message>
        <source>Zobrazit výběr</source>
        <translation>Show list</translation>
    </message>
    <message>
        <source>Lupa</source>
        <translation>Magnifier</translation>
    </message>
    <message>
        <source>Orientace zákresu</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Jas </source>
        <translation>Bright. </translation>
    </message>
    <message>
        <source>Kontr. </source>
        <translation>Contr. </translation>
    </message>
    <message>
        <source>Střed</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Určení středu</source>
        <translation>Mark the centre</translation>
    </message>
    <message>
        <source>Sever</source>
        <translation>North</translation>
    </message>
    <message>
        <source>Určení severu </source>
        <translation>Mark north </translation>
    </message>
    <message>
        <source> Určení osy Slunce místo určení severu. </source>
        <translation> The Sun&apos;s axis instead of north. </translation>
    </message>
    <message>
        <source>Zadávání fakulí</source>
        <translation>Entering faculae</translation>
    </message>
    <message>
        <source>Číslo fakule</source>
        <translation>Facula no.</translation>
    </message>
    <message>
        <source>Čára</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Konec zadání fakulí</source>
        <translation>End of faculae</translation>
    </message>
    <message>
        <source>Odstraní fakulové pole zvoleného čísla ze záznamu (po otázce, zapíše se s „Konec“)</source>
        <translation>Removes the facular field of the chosen number from the record (after a question; stored with “End”)</translation>
    </message>
    <message>
        <source>Měření skupin</source>
        <translation>Measuring groups</translation>
    </message>
    <message>
        <source>Zadání skupiny</source>
        <translation>Group entry</translation>
    </message>
    <message>
        <source>Pořadové číslo skup..</source>
        <translation>Group number..</translation>
    </message>
    <message>
        <source>Měřeni plochy skupiny</source>
        <translation>Measure group area</translation>
    </message>
    <message>
        <source>Zapiš skupinu</source>
        <translation>Write group</translation>
    </message>
    <message>
        <source>Zvolit  H -hlavní  1. vedlejší  2. vedlejší</source>
        <translation>Choose  H - main  1V - first secondary  2V - second secondary</translation>
    </message>
    <message>
        <source>skup</source>
        <translation>grp</translation>
    </message>
    <message>
        <source>Hlavní</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>1.ved</source>
        <translation>1.sec</translation>
    </message>
    <message>
        <source>2.ved</source>
        <translation>2.sec</translation>
    </message>
    <message>
        <source>uhl.</source>
        <translation>angle</translation>
    </message>
    <message>
        <source>vzd.</source>
        <translation>dist.</translation>
    </message>
    <message>
        <source>Plo.</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Konec zadávání skvrn</source>
        <translation>End of sunspots</translation>
    </message>
    <message>
        <source>Hodnota plochy se zadává v mm^2 na průměr zákresu</source>
        <translation>The area is entered in mm^2 for the drawing diameter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Prvně je třeba zadat souřadnice skvrny bebo druhotné skvrny !</source>
        <translation>First enter the coordinates of the spot or of the secondary spot !</translation>
    </message>
    <message>
        <source>Horizontálně</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertikálně</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Skrýt výběr</source>
        <translation>Hide list</translation>
    </message>
    <message>
        <source>Pozice přesahuje poloměr zákresu, změnit</source>
        <translation>The position lies beyond the drawing radius; change it</translation>
    </message>
    <message>
        <source>Číslo fakule nula</source>
        <translation>Facula number zero</translation>
    </message>
    <message>
        <source>Počet fakulí jen 40 !</source>
        <translation>At most 40 faculae !</translation>
    </message>
    <message>
        <source>1  č.bodu</source>
        <translation>1  point no.</translation>
    </message>
    <message>
        <source>Max. 6 bodů</source>
        <translation>Max. 6 points</translation>
    </message>
    <message>
        <source>  č.bodu</source>
        <translation>  point no.</translation>
    </message>
    <message>
        <source>Fakulové pole %1 záznam nemá.</source>
        <translation>The record has no facular field %1.</translation>
    </message>
    <message>
        <source>Smazat fakulové pole %1 záznamu ze dne %2?<byte value="xd"/>Odstraní se při „Konec zadání fakulí“.</source>
        <translation>Delete facular field %1 of the record of %2?<byte value="xd"/>It is removed at “End of faculae”.</translation>
    </message>
    <message>
        <source> Není nutné zadávání středu a sevsru . Hodnoty jsou již zadány.</source>
        <translation> No need to mark the centre and north. The values are already set.</translation>
    </message>
    <message>
        <source>Bod je příliš blízko středu: klikněte na okraj disku.</source>
        <translation>The point is too close to the centre: click on the limb of the disk.</translation>
    </message>
    <message>
        <source>Musí být zadám daný záznam s datumen a časem do ktrého se data zapíšou !   </source>
        <translation>A record with the date and time the data go into must be entered first !   </translation>
    </message>
    <message>
        <source>Orientaci zákresu lze změnit jen před určením středu a severu (otevřete obrázek znovu).</source>
        <translation>The drawing orientation can be changed only before the centre and north are marked (open the picture again).</translation>
    </message>
    <message>
        <source>Otevřít obrázek zákresu</source>
        <translation>Open a picture of a drawing</translation>
    </message>
    <message>
        <source>Obrázek %1 se nepodařilo připravit (nedostatek paměti).</source>
        <translation>Picture %1 could not be prepared (not enough memory).</translation>
    </message>
    <message>
        <source>Vyber polohu středu</source>
        <translation>Pick the centre</translation>
    </message>
    <message>
        <source>Označ střed</source>
        <translation>Mark centre</translation>
    </message>
    <message>
        <source>Severní okraj</source>
        <translation>North limb</translation>
    </message>
    <message>
        <source>Označ sever</source>
        <translation>Mark north</translation>
    </message>
    <message>
        <source>Datum záznamu „%1“ nelze přečíst: osu Slunce nelze určit.</source>
        <translation>The record&apos;s date “%1” cannot be read: the Sun&apos;s axis cannot be found.</translation>
    </message>
    <message>
        <source>Vzdálenost skvrny přesahuje poloměr zákresu, změnit</source>
        <translation>The spot distance exceeds the drawing radius; change it</translation>
    </message>
    <message>
        <source>Maximální počet skupin je 40 !</source>
        <translation>At most 40 groups !</translation>
    </message>
    <message>
        <source>Špatně zadaný typ skupiny!</source>
        <translation>Wrong group type!</translation>
    </message>
    <message>
        <source>Souřadnice se zadají kliknutím na zákres</source>
        <translation>Click on the drawing to enter the coordinates</translation>
    </message>
    <message>
        <source>Ulož měření plochy</source>
        <translation>Save area measurement</translation>
    </message>
    <message>
        <source>Zapsano</source>
        <translation>Written</translation>
    </message>
    <message>
        <source>Není obkreslena ani smazána žádná fakule: záznam zůstává, jak byl.</source>
        <translation>No facula outlined or deleted: the record stays as it was.</translation>
    </message>
    <message>
        <source>Měření patří k záznamu ze dne %1, vybraný záznam je ze dne %2. Nic se nezapsalo; vyberte záznam ze dne %1 a zadejte měření znovu.</source>
        <translation>The measurement belongs to the record of %1, the selected record is of %2. Nothing was written; select the record of %1 and measure again.</translation>
    </message>
    <message>
        <source>Datum záznamu „%1“ nelze přečíst: skupiny se nezapíší.</source>
        <translation>The record&apos;s date “%1” cannot be read: the groups are not written.</translation>
    </message>
</context>
<context>
    <name>measure::TForm12</name>
    <message>
        <source>Klik pravým tlačítkem myši, držet táhnout - vybarvit plochu včetně penumbry.</source>
        <translation>Right click, hold and drag - paint the area including the penumbra.</translation>
    </message>
    <message>
        <source>Okno pro měření plochy skupiny  - hodnoty mm^2</source>
        <translation>Measuring the area of a group  - values in mm^2</translation>
    </message>
    <message>
        <source>Hodnoty v mm^2 </source>
        <translation>Values in mm^2 </translation>
    </message>
    <message>
        <source>Průběžné</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>Průběžná plocha </source>
        <translation>Running area </translation>
    </message>
    <message>
        <source>Ukončit vyplnění</source>
        <translation>End filling</translation>
    </message>
    <message>
        <source>Síla čary</source>
        <translation>Line width</translation>
    </message>
</context>
<context>
    <name>measure::TForm13</name>
    <message>
        <source>Lupa</source>
        <translation>Magnifier</translation>
    </message>
</context>
<context>
    <name>results::PanelCsv</name>
    <message>
        <source>Observatoř</source>
        <translation>Observatory</translation>
    </message>
    <message>
        <source>Číslo  SL</source>
        <translation>Station  No.</translation>
    </message>
    <message>
        <source>Adresa</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>tel.    email</source>
        <translation>phone    email</translation>
    </message>
    <message>
        <source>Přistroj</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Metoda</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Zadat měsíc ,rok (1,2000)</source>
        <translation>Month, year (1,2000)</translation>
    </message>
    <message>
        <source>Číslo SL</source>
        <translation>Station No.</translation>
    </message>
    <message>
        <source>tel. email</source>
        <translation>phone email</translation>
    </message>
    <message>
        <source>Zadaný měsíc</source>
        <translation>Month entered</translation>
    </message>
    <message>
        <source>Uloží se zadaný měsíc</source>
        <translation>Saves the month entered</translation>
    </message>
    <message>
        <source>Do konce</source>
        <translation>To the end</translation>
    </message>
    <message>
        <source>Uloží se všechy měsíce od zadaného do  předposledního</source>
        <translation>Saves every month from the one entered to the last but one</translation>
    </message>
    <message>
        <source>Celý  rok </source>
        <translation>Whole  year </translation>
    </message>
    <message>
        <source>Uloží se zadaný rok </source>
        <translation>Saves the year entered </translation>
    </message>
    <message>
        <source>Parametry</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Číslo stanice musí obsahovat aspoň jednu číslici. Nic se neuložilo.</source>
        <translation>The station number must contain at least one digit. Nothing was saved.</translation>
    </message>
    <message>
        <source>Měsíc a rok se zadávají jako 1,2000 (měsíc 1 až 12). Nic se neuložilo.</source>
        <translation>Enter the month and the year as 1,2000 (month 1 to 12). Nothing was saved.</translation>
    </message>
    <message>
        <source>Pro zadané období nejsou uzavřené měsíce se záznamy. Nic se neuložilo.</source>
        <translation>The period entered has no closed months with records. Nothing was saved.</translation>
    </message>
</context>
<context>
    <name>results::PanelPristroje</name>
    <message>
        <source>Observatoř</source>
        <translation>Observatory</translation>
    </message>
    <message>
        <source>Přístroj</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Průměr/ohnisko</source>
        <translation>Aperture/focal length</translation>
    </message>
    <message>
        <source>Okulár mm</source>
        <translation>Eyepiece mm</translation>
    </message>
    <message>
        <source>Průměr</source>
        <translation>Aperture</translation>
    </message>
    <message>
        <source>Ohnisko</source>
        <translation>Focal length</translation>
    </message>
</context>
<context>
    <name>results::PanelTisku</name>
    <message>
        <source>Tiskový panel</source>
        <translation>Print panel</translation>
    </message>
    <message>
        <source>Výběr typu tisku</source>
        <translation>What to print</translation>
    </message>
    <message>
        <source>Všechny hodnoty</source>
        <translation>All values</translation>
    </message>
    <message>
        <source>Vše od kurzoru</source>
        <translation>All from the cursor</translation>
    </message>
    <message>
        <source>1 strana od kurzoru</source>
        <translation>1 page from the cursor</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>results::TForm9</name>
    <message>
        <source>Výsledky</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Den %1 je zadán</source>
        <translation>Day %1 is entered</translation>
    </message>
    <message>
        <source>Dny %1 jsou zadány</source>
        <translation>Days %1 are entered</translation>
    </message>
    <message>
        <source> vícekrát. Všechny výsledky, tabulky a soubory měsíce berou první záznam dne; dvakrát zadané dny vypíše klávesa k v okně zákresu.</source>
        <translation> more than once. Every result, table and file of the month takes the first record of the day; the key k in the drawing window lists the days entered twice.</translation>
    </message>
    <message>
        <source>Stránka </source>
        <translation>Page </translation>
    </message>
    <message>
        <source>Nebyl zabrán typ tisku! </source>
        <translation>No print range chosen! </translation>
    </message>
    <message>
        <source>Počet zákresů </source>
        <translation>Number of drawings </translation>
    </message>
    <message>
        <source>Data asymetrie nejsou k dispozici, nic se neuložilo.</source>
        <translation>No asymmetry data, nothing was saved.</translation>
    </message>
    <message>
        <source>Uložení dat asymetrie do textového souboru ?</source>
        <translation>Save the asymmetry data to a text file ?</translation>
    </message>
    <message>
        <source>Výsledky    Data asymetrie   </source>
        <translation>Results    North–south asymmetry   </translation>
    </message>
    <message>
        <source>Zadej rok</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Výsledky    bez aktivity</source>
        <translation>Results    spotless days</translation>
    </message>
    <message>
        <source>Výsledky    CV výsledky   %1. %2</source>
        <translation>Results    CV results   %1. %2</translation>
    </message>
    <message>
        <source> Načtěte ji položkou „Import SILSO…“.</source>
        <translation> Load it with the item “Import SILSO…”.</translation>
    </message>
    <message>
        <source>Data se uložila do souboru  </source>
        <translation>The data were saved to the file  </translation>
    </message>
    <message>
        <source>Výsledky    koeficient k</source>
        <translation>Results    coefficient k</translation>
    </message>
    <message>
        <source> Počet 
 skupin </source>
        <translation> Number 
 of groups </translation>
    </message>
    <message>
        <source>  Výška prům.  
 napozorovaná</source>
        <translation> Mean lat. 
 observed</translation>
    </message>
    <message>
        <source>Výška prům. 
 vyhlazená </source>
        <translation> Mean lat. 
 smoothed</translation>
    </message>
    <message>
        <source>Okraj</source>
        <translation>Bounds</translation>
    </message>
    <message>
        <source>Asym</source>
        <translation>Asym</translation>
    </message>
    <message>
        <source>Počet skupin v jednom typu </source>
        <translation>Groups of each type </translation>
    </message>
    <message>
        <source>Výsledky    údaje pro mapu</source>
        <translation>Results    data for the map</translation>
    </message>
    <message>
        <source>Výsledky    statistika - naměřené - %1</source>
        <translation>Results    statistics - measured - %1</translation>
    </message>
    <message>
        <source>  počet  skupin  ( g )                     | |                          počet skvrn  ( f )</source>
        <translation>  number of groups  ( g )                  | |                          number of spots  ( f )</translation>
    </message>
    <message>
        <source>Polohy skupin nejsou spočteny, nic se neuložilo.</source>
        <translation>The group positions are not computed, nothing was saved.</translation>
    </message>
    <message>
        <source>Uložení dat východ-západ do textového souboru ?</source>
        <translation>Save the east–west data to a text file ?</translation>
    </message>
    <message>
        <source>Výsledky    Plohy skupin podle délky slunce  </source>
        <translation>Results    Group positions by solar longitude  </translation>
    </message>
    <message>
        <source>Data se uloží do souboru  </source>
        <translation>The data will be saved to the file  </translation>
    </message>
    <message>
        <source>Výsledky    pozorovatelé</source>
        <translation>Results    observers</translation>
    </message>
    <message>
        <source>Není zadáno žádné jméno pozorovatele</source>
        <translation>No observer name is entered</translation>
    </message>
    <message>
        <source>Výsledky    oficiální</source>
        <translation>Results    SIDC report</translation>
    </message>
    <message>
        <source>Nárev Observatoře</source>
        <translation>Name of the observatory</translation>
    </message>
    <message>
        <source>Obsrevatoř</source>
        <translation>Observatory</translation>
    </message>
    <message>
        <source>Soubor již existuje !<byte value="xd"/>   Přepsat?</source>
        <translation>The file already exists !<byte value="xd"/>   Overwrite?</translation>
    </message>
    <message>
        <source>sever</source>
        <translation>north</translation>
    </message>
    <message>
        <source>jih</source>
        <translation>south</translation>
    </message>
    <message>
        <source>celkový</source>
        <translation>whole disk</translation>
    </message>
    <message>
        <source>Záznamy s nečitelným datem nebo s datem více než 200 let po prvním záznamu nejsou ve statistice započteny: %1.</source>
        <translation>Records with an unreadable date or a date more than 200 years after the first record are not counted in the statistics: %1.</translation>
    </message>
    <message>
        <source>Výsledky    výskyt skupin</source>
        <translation>Results    occurrence of group types</translation>
    </message>
    <message>
        <source>Výsledky    velikost skupin</source>
        <translation>Results    group sizes</translation>
    </message>
    <message>
        <source>Výsledky  Vlastni     v= větší  m= menší  </source>
        <translation>Results  Own     v= larger  m= smaller  </translation>
    </message>
    <message>
        <source>Zapíší se data do souboru</source>
        <translation>The data will be written to the file</translation>
    </message>
    <message>
        <source>Výsledky    statistika - vyhlazené - %1</source>
        <translation>Results    statistics - smoothed - %1</translation>
    </message>
    <message>
        <source>Nedostatek dat pro měsíční vyhlazené</source>
        <translation>Not enough data for the smoothed monthly values</translation>
    </message>
    <message>
        <source>Číslo otočky</source>
        <translation>Carrington rotation</translation>
    </message>
    <message>
        <source>Výsledky    vývoj skupin</source>
        <translation>Results    evolution of the groups</translation>
    </message>
    <message>
        <source>       Neni soubor popis.txt<byte value="xd"/>data se zapíší bez popisu, doplnit ručně</source>
        <translation>       No file popis.txt<byte value="xd"/>the data will be written without the description; add it by hand</translation>
    </message>
    <message>
        <source>       Není soubor popis.txt<byte value="xd"/>data se zapíší bez popisu, doplnit ručně</source>
        <translation>       No file popis.txt<byte value="xd"/>the data will be written without the description; add it by hand</translation>
    </message>
    <message>
        <source>Stanice</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>měsíc</source>
        <translation>month</translation>
    </message>
    <message>
        <source>rok</source>
        <translation>year</translation>
    </message>
    <message>
        <source>Přístroj</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>PROTOKOL O ZAKRESLOVÁNÍ SLUNEČNÍCH SKVRN</source>
        <translation>RECORD OF SUNSPOT DRAWINGS</translation>
    </message>
    <message>
        <source>den</source>
        <translation>day</translation>
    </message>
    <message>
        <source>čas</source>
        <translation>time</translation>
    </message>
    <message>
        <source>&amp;Zavřit</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Výběr </source>
        <translation>&amp;View </translation>
    </message>
    <message>
        <source>&amp;Vlastní</source>
        <translation>&amp;Own</translation>
    </message>
    <message>
        <source>S&amp;IDC výsledky</source>
        <translation>S&amp;IDC results</translation>
    </message>
    <message>
        <source>CV výsledky</source>
        <translation>CV results</translation>
    </message>
    <message>
        <source>&amp;Statistika</source>
        <translation>&amp;Statistics</translation>
    </message>
    <message>
        <source>&amp;Naměřená</source>
        <translation>&amp;Measured</translation>
    </message>
    <message>
        <source>&amp;Celková</source>
        <translation>&amp;Whole disk</translation>
    </message>
    <message>
        <source>&amp;Sever</source>
        <translation>&amp;North</translation>
    </message>
    <message>
        <source>&amp;Jih</source>
        <translation>&amp;South</translation>
    </message>
    <message>
        <source>&amp;Vyhlazená</source>
        <translation>&amp;Smoothed</translation>
    </message>
    <message>
        <source>&amp;Pozorovatelé</source>
        <translation>&amp;Observers</translation>
    </message>
    <message>
        <source>Výskyt  typu &amp;skupiny</source>
        <translation>Occurrence of group &amp;types</translation>
    </message>
    <message>
        <source>Vývo&amp;j skupin</source>
        <translation>Group &amp;evolution</translation>
    </message>
    <message>
        <source>Údaje pro mapu</source>
        <translation>Data for the map</translation>
    </message>
    <message>
        <source>Polohy skupin</source>
        <translation>Group positions</translation>
    </message>
    <message>
        <source>Polohy</source>
        <translation>Positions</translation>
    </message>
    <message>
        <source>Polohy měsic</source>
        <translation>Positions monthly</translation>
    </message>
    <message>
        <source>Polohy roční</source>
        <translation>Positions yearly</translation>
    </message>
    <message>
        <source>Velikost skupin</source>
        <translation>Group sizes</translation>
    </message>
    <message>
        <source>Bez  aktivity</source>
        <translation>Spotless days</translation>
    </message>
    <message>
        <source>Data asymetrie</source>
        <translation>Asymmetry data</translation>
    </message>
    <message>
        <source>&amp;Koeficient k</source>
        <translation>Coefficient &amp;k</translation>
    </message>
    <message>
        <source>&amp;Tisk</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Aktuální  &amp;přístroj</source>
        <translation>Current  &amp;instrument</translation>
    </message>
    <message>
        <source>&amp;Uložit do souboru</source>
        <translation>&amp;Save to file</translation>
    </message>
    <message>
        <source>Uložit do CSV</source>
        <translation>Save to CSV</translation>
    </message>
    <message>
        <source>Uložit Oficiální do souboru CSV</source>
        <translation>Save the SIDC report to a CSV file</translation>
    </message>
    <message>
        <source>Aktuální přístroj</source>
        <translation>Current instrument</translation>
    </message>
    <message>
        <source>Zadej měsíc a rok ? (2.2000)</source>
        <translation>Month and year ? (2.2000)</translation>
    </message>
    <message>
        <source>      Stránka </source>
        <translation>      Page </translation>
    </message>
    <message>
        <source>Počet skupin</source>
        <translation>Number of groups</translation>
    </message>
    <message>
        <source>Výška průměrná</source>
        <translation>Mean latitude</translation>
    </message>
    <message>
        <source>Okraje</source>
        <translation>Bounds</translation>
    </message>
    <message>
        <source>   naměřená</source>
        <translation>   observed</translation>
    </message>
    <message>
        <source>vyhlazená</source>
        <translation>smoothed</translation>
    </message>
    <message>
        <source>Počet skupin v jednom typu</source>
        <translation>Groups of each type</translation>
    </message>
    <message>
        <source> Pozorovate</source>
        <translation> Observer</translation>
    </message>
    <message>
        <source>    Období   </source>
        <translation>    Period   </translation>
    </message>
    <message>
        <source>    Suma  pozorování   </source>
        <translation>    Total  observations   </translation>
    </message>
    <message>
        <source>Počet hodnot je = %1   ( %2  str.)</source>
        <translation>Number of values = %1   ( %2  pages)</translation>
    </message>
    <message>
        <source>Leden</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Únor</source>
        <translation>February</translation>
    </message>
    <message>
        <source>Březen</source>
        <translation>March</translation>
    </message>
    <message>
        <source>Duben</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Květen</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Červen</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Červenec</source>
        <translation>July</translation>
    </message>
    <message>
        <source>Srpen</source>
        <translation>August</translation>
    </message>
    <message>
        <source>Září</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Říjen</source>
        <translation>October</translation>
    </message>
    <message>
        <source>Listopad</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Prosinec</source>
        <translation>December</translation>
    </message>
    <message>
        <source>&quot;%1&quot; není měsíc a rok. Zadej měsíc 1 až 12, tečku a rok, například 2.2000.</source>
        <translation>&quot;%1&quot; is not a month and year. Type the month 1 to 12, a full stop and the year, for example 2.2000.</translation>
    </message>
    <message>
        <source>V měsíci %1.%2 nejsou záznamy</source>
        <translation>The month %1.%2 has no records</translation>
    </message>
    <message>
        <source>p.zákre</source>
        <translation>drawings</translation>
    </message>
    <message>
        <source>Suma</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Rotace</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>   Sev.</source>
        <translation>   N</translation>
    </message>
    <message>
        <source>   Jih</source>
        <translation>   S</translation>
    </message>
    <message>
        <source> S max</source>
        <translation> N max</translation>
    </message>
    <message>
        <source> S min</source>
        <translation> N min</translation>
    </message>
    <message>
        <source> J max</source>
        <translation> S max</translation>
    </message>
    <message>
        <source> J min</source>
        <translation> S min</translation>
    </message>
    <message>
        <source>  Datum</source>
        <translation>  Date</translation>
    </message>
    <message>
        <source>  Rotace</source>
        <translation>  Rotation</translation>
    </message>
    <message>
        <source>Č. skupiny</source>
        <translation>Group No.</translation>
    </message>
    <message>
        <source>    Typ</source>
        <translation>    Type</translation>
    </message>
    <message>
        <source>Plocha mil.</source>
        <translation>Area (msh)</translation>
    </message>
    <message>
        <source>    1/Zem</source>
        <translation>    1/Earth</translation>
    </message>
    <message>
        <source>Měsíc</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Společné dny</source>
        <translation>Common days</translation>
    </message>
    <message>
        <source>Vlastní R</source>
        <translation>Own R</translation>
    </message>
    <message>
        <source>Referenční R</source>
        <translation>Reference R</translation>
    </message>
    <message>
        <source>Celkem</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Prům.</source>
        <translation>Mean</translation>
    </message>
</context>
<context>
    <name>ui::TForm14</name>
    <message>
        <source>Zadání hodnoty</source>
        <translation>Enter a value</translation>
    </message>
    <message>
        <source>Výběr</source>
        <translation>Choice</translation>
    </message>
    <message>
        <source>Zpráva</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Ne</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Uloženo do souboru %1</source>
        <translation>Saved to the file %1</translation>
    </message>
    <message>
        <source>Uloženo souborů: %1<byte value="xd"/>%2</source>
        <translation>Files saved: %1<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Tisk se nepodařilo zahájit.</source>
        <translation>Printing could not be started.</translation>
    </message>
</context>
</TS>
