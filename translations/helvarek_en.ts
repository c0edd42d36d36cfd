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
