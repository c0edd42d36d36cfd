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
    <name>results::TForm9</name>
    <message>
        <source>Výsledky</source>
        <translation>Results</translation>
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
