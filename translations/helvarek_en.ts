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
</context>
<context>
    <name>graphs::TForm10</name>
    <message>
        <source>Souřadnice středu slunce</source>
        <translation>Coordinates of the Sun&apos;s centre</translation>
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
        <source>Spočítat k</source>
        <translation>Compute k</translation>
    </message>
    <message>
        <source>Koeficient k vlastního relativního čísla vůči bruselskému za zobrazené roky</source>
        <translation>The coefficient k of the own relative number against Brussels over the years shown</translation>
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
</context>
<context>
    <name>measure::TForm11</name>
    <message>
        <source>Měření fakulí     </source>
        <translation>Facular measurement     </translation>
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
</context>
</TS>
