<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AddMeasurePointDialog</name>
    <message>
        <source>Add Measure Point</source>
        <translation>Ajouter un point de mesure</translation>
    </message>
    <message>
        <source>Measure Point</source>
        <translation>Point de mesure</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
</context>
<context>
    <name>AdjustDensity</name>
    <message>
        <source>Density balance</source>
        <translation>Équilibre des densités</translation>
    </message>
    <message>
        <source>Please insert chart into Orlo from the top of the chart.</source>
        <translation>Veuillez insérer la charte dans l&apos;Orlo par le haut de la charte.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Settings(&amp;S)</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>Instrument(&amp;I)</source>
        <translation>&amp;Instrument</translation>
    </message>
    <message>
        <source>Chart List</source>
        <translation>Liste des chartes</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Number of Patches</source>
        <translation>Nombre de plages</translation>
    </message>
    <message>
        <source>Add Chart</source>
        <translation>Ajouter une charte</translation>
    </message>
    <message>
        <source>Measurement Settings</source>
        <translation>Paramètres de mesure</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Measurement Data</source>
        <translation>Données de mesure</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barre d&apos;état</translation>
    </message>
    <message>
        <source>Chart List Window</source>
        <translation>Fenêtre Liste des chartes</translation>
    </message>
    <message>
        <source>Measurement Settings Window</source>
        <translation>Fenêtre Paramètres de mesure</translation>
    </message>
    <message>
        <source>Measurement Data Window</source>
        <translation>Fenêtre Données de mesure</translation>
    </message>
    <message>
        <source>Instrument Connection</source>
        <translation>Connexion de l&apos;instrument</translation>
    </message>
    <message>
        <source>Measurement Data Save</source>
        <translation>Enregistrement des données de mesure</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Restart measurement</source>
        <translation>Relancer la mesure</translation>
    </message>
</context>
<context>
    <name>CIODataFile</name>
    <message>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>data row %1</source>
        <translation>ligne de données %1</translation>
    </message>
    <message>
        <source>%1: %2 fields, too few for the data format</source>
        <translation>%1&#xa0;: %2 champs, trop peu pour le format de données</translation>
    </message>
    <message>
        <source>%1: colour value &quot;%2&quot; is not a number</source>
        <translation>%1&#xa0;: la valeur de couleur «&#xa0;%2&#xa0;» n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: patch identifier &quot;%2&quot; is not a number</source>
        <translation>%1&#xa0;: l&apos;identifiant de plage «&#xa0;%2&#xa0;» n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>%1: patch identifier %2 is outside 1–%3</source>
        <translation>%1&#xa0;: l&apos;identifiant de plage %2 est hors de 1–%3</translation>
    </message>
    <message>
        <source>no RGB or CMYK fields in the data format</source>
        <translation>aucun champ RVB ou CMJN dans le format de données</translation>
    </message>
    <message>
        <source>patch identifier %1 has no place in the ISO 12642-2 layout</source>
        <translation>l&apos;identifiant de plage %1 n&apos;a pas de place dans la disposition ISO 12642-2</translation>
    </message>
    <message>
        <source>an unclosed quote on line %1</source>
        <translation>un guillemet non fermé à la ligne %1</translation>
    </message>
    <message>
        <source>the sample names give no layout of rows and columns</source>
        <translation>les noms d&apos;échantillons ne donnent aucune disposition en lignes et colonnes</translation>
    </message>
    <message>
        <source>a page of %1 rows by %2 columns is too large</source>
        <translation>une page de %1 lignes sur %2 colonnes est trop grande</translation>
    </message>
    <message>
        <source>the chart breaks the limits of a stored chart</source>
        <translation>la charte dépasse les limites d&apos;une charte enregistrée</translation>
    </message>
    <message>
        <source>no field count (NUMBER_OF_FIELDS)</source>
        <translation>aucun nombre de champs (NUMBER_OF_FIELDS)</translation>
    </message>
    <message>
        <source>no data format (BEGIN_DATA_FORMAT)</source>
        <translation>aucun format de données (BEGIN_DATA_FORMAT)</translation>
    </message>
    <message>
        <source>line %1: the data format does not begin with SAMPLE_ID and SAMPLE_NAME</source>
        <translation>ligne %1&#xa0;: le format de données ne commence pas par SAMPLE_ID et SAMPLE_NAME</translation>
    </message>
    <message>
        <source>field count %1 is outside 5–10 (NUMBER_OF_FIELDS)</source>
        <translation>le nombre de champs %1 est hors de 5–10 (NUMBER_OF_FIELDS)</translation>
    </message>
    <message>
        <source>line %1: field &quot;%2&quot; does not fit a data format of %3 fields</source>
        <translation>ligne %1&#xa0;: le champ «&#xa0;%2&#xa0;» ne convient pas à un format de données de %3 champs</translation>
    </message>
    <message>
        <source>no patch count (NUMBER_OF_SETS)</source>
        <translation>aucun nombre de plages (NUMBER_OF_SETS)</translation>
    </message>
    <message>
        <source>no data (BEGIN_DATA)</source>
        <translation>aucune donnée (BEGIN_DATA)</translation>
    </message>
    <message>
        <source>no data rows</source>
        <translation>aucune ligne de données</translation>
    </message>
    <message>
        <source>the ISO 12642-2 layout takes %1 patches, the file has %2</source>
        <translation>la disposition ISO 12642-2 compte %1 plages, le fichier en a %2</translation>
    </message>
    <message>
        <source>patch identifier %1 takes a place of the layout that another patch has</source>
        <translation>l&apos;identifiant de plage %1 occupe une place de la disposition déjà prise par une autre plage</translation>
    </message>
    <message>
        <source>%1 patches do not fit %2 page(s) of %3 rows by %4 columns</source>
        <translation>%1 plages ne tiennent pas sur %2 page(s) de %3 lignes sur %4 colonnes</translation>
    </message>
    <message>
        <source>attribute %1 is missing or not an integer</source>
        <translation>l&apos;attribut %1 est absent ou n&apos;est pas un entier</translation>
    </message>
    <message>
        <source>root element %1 is no chart format this program reads</source>
        <translation>l&apos;élément racine %1 n&apos;est pas un format de charte que ce programme lit</translation>
    </message>
    <message>
        <source>colour value %1 is outside %2–%3</source>
        <translation>la valeur de couleur %1 est hors de %2–%3</translation>
    </message>
    <message>
        <source>version &quot;%1&quot; is not of the form major.minor</source>
        <translation>la version «&#xa0;%1&#xa0;» n&apos;a pas la forme majeure.mineure</translation>
    </message>
    <message>
        <source>version &quot;%1&quot; is not made of two numbers</source>
        <translation>la version «&#xa0;%1&#xa0;» n&apos;est pas formée de deux nombres</translation>
    </message>
    <message>
        <source>no Chart element</source>
        <translation>aucun élément Chart</translation>
    </message>
    <message>
        <source>unknown chart kind &quot;%1&quot;</source>
        <translation>type de charte inconnu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>SheetCount %1 does not match the %2 Sheet elements</source>
        <translation>SheetCount %1 ne correspond pas aux %2 éléments Sheet</translation>
    </message>
    <message>
        <source>unknown length unit %1</source>
        <translation>unité de longueur inconnue %1</translation>
    </message>
    <message>
        <source>%1 of its %2 pages were read</source>
        <translation>%1 de ses %2 pages ont été lues</translation>
    </message>
    <message>
        <source>ChartPatchCount %1 does not match the %2 patches of its pages</source>
        <translation>ChartPatchCount %1 ne correspond pas aux %2 plages de ses pages</translation>
    </message>
    <message>
        <source>AreaCount %1 is above %2</source>
        <translation>AreaCount %1 dépasse %2</translation>
    </message>
    <message>
        <source>PatchCount %1 is above the %2 Patch elements</source>
        <translation>PatchCount %1 dépasse les %2 éléments Patch</translation>
    </message>
    <message>
        <source>page size out of range</source>
        <translation>format de page hors limites</translation>
    </message>
    <message>
        <source>QR code position out of range</source>
        <translation>position du code QR hors limites</translation>
    </message>
    <message>
        <source>QR code size out of range</source>
        <translation>taille du code QR hors limites</translation>
    </message>
    <message>
        <source>%1 rows by %2 columns is no area size</source>
        <translation>%1 lignes sur %2 colonnes n&apos;est pas une taille de zone</translation>
    </message>
    <message>
        <source>area position out of range</source>
        <translation>position de zone hors limites</translation>
    </message>
    <message>
        <source>patch size or gap out of range</source>
        <translation>taille ou espacement des plages hors limites</translation>
    </message>
    <message>
        <source>column %1 is outside 1–%2</source>
        <translation>la colonne %1 est hors de 1–%2</translation>
    </message>
    <message>
        <source>row %1 is outside 1–%2</source>
        <translation>la ligne %1 est hors de 1–%2</translation>
    </message>
    <message>
        <source>unknown colour format &quot;%1&quot;</source>
        <translation>format de couleur inconnu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>colour format %1 differs from the chart&apos;s %2</source>
        <translation>le format de couleur %1 diffère du format %2 de la charte</translation>
    </message>
    <message>
        <source>PatchCount %1 does not match the %2 patches read</source>
        <translation>PatchCount %1 ne correspond pas aux %2 plages lues</translation>
    </message>
    <message>
        <source>AreaCount %1 does not match the %2 areas read</source>
        <translation>AreaCount %1 ne correspond pas aux %2 zones lues</translation>
    </message>
    <message>
        <source>area %1 holds %2 patches, not its PatchCount %3</source>
        <translation>la zone %1 contient %2 plages, et non son PatchCount %3</translation>
    </message>
    <message>
        <source>%1 by %2 pixels at %3 bits is no image size</source>
        <translation>%1 sur %2 pixels à %3 bits n&apos;est pas une taille d&apos;image</translation>
    </message>
    <message>
        <source>%1 image bytes where the size asks for %2</source>
        <translation>%1 octets d&apos;image là où la taille en demande %2</translation>
    </message>
    <message>
        <source>ClipAreaCount %1 is outside 0–%2</source>
        <translation>ClipAreaCount %1 est hors de 0–%2</translation>
    </message>
    <message>
        <source>ClipAreaCount %1 does not match the %2 clip areas read</source>
        <translation>ClipAreaCount %1 ne correspond pas aux %2 zones de découpe lues</translation>
    </message>
    <message>
        <source>no cc:DeviceColorValues</source>
        <translation>aucun cc:DeviceColorValues</translation>
    </message>
    <message>
        <source>unknown colour format %1</source>
        <translation>format de couleur inconnu %1</translation>
    </message>
    <message>
        <source>no %1</source>
        <translation>aucun %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of this format</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre de ce format</translation>
    </message>
    <message>
        <source>%1 of its %2 spot colours are missing</source>
        <translation>%1 de ses %2 couleurs d&apos;accompagnement manquent</translation>
    </message>
    <message>
        <source>spot colour &quot;%1&quot; is not one of the chart&apos;s extra inks or comes twice</source>
        <translation>la couleur d&apos;accompagnement «&#xa0;%1&#xa0;» n&apos;est pas une des encres supplémentaires de la charte ou figure deux fois</translation>
    </message>
    <message>
        <source>no patch objects: cc:Resources/cc:ObjectCollection is missing or empty</source>
        <translation>aucun objet de plage&#xa0;: cc:Resources/cc:ObjectCollection est absent ou vide</translation>
    </message>
    <message>
        <source>patch identifier %1 is outside 1–9999</source>
        <translation>l&apos;identifiant de plage %1 est hors de 1–9999</translation>
    </message>
    <message>
        <source>not a CxF3 file of the supported kind: no patch layout in its custom resources</source>
        <translation>pas un fichier CxF3 du type pris en charge&#xa0;: aucune disposition de plages dans ses ressources personnalisées</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not usable</source>
        <translation>%1 «&#xa0;%2&#xa0;» n&apos;est pas utilisable</translation>
    </message>
    <message>
        <source>the patch block is too large for a page</source>
        <translation>le bloc de plages est trop grand pour une page</translation>
    </message>
    <message>
        <source>line %1: elements nested deeper than %2 levels</source>
        <translation>ligne %1&#xa0;: éléments imbriqués sur plus de %2 niveaux</translation>
    </message>
    <message>
        <source>not well-formed XML: line %1, column %2: %3</source>
        <translation>XML mal formé&#xa0;: ligne %1, colonne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is not a number</source>
        <translation>ligne %1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>%1 values where a spectrum takes %2</source>
        <translation>%1 valeurs là où un spectre en demande %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>the wavelengths are not 300 to 780 nm in steps of 5 nm</source>
        <translation>les longueurs d&apos;onde ne vont pas de 300 à 780 nm par pas de 5 nm</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>line %1: %2 values where a spectrum takes %3</source>
        <translation>ligne %1&#xa0;: %2 valeurs là où un spectre en demande %3</translation>
    </message>
    <message>
        <source>not an illuminant data file: no %1 line</source>
        <translation>pas un fichier de données d&apos;illuminant&#xa0;: aucune ligne %1</translation>
    </message>
    <message>
        <source>no #FORMAT_VERSION line of the form major.minor</source>
        <translation>aucune ligne #FORMAT_VERSION de la forme majeure.mineure</translation>
    </message>
    <message>
        <source>no complete spectrum</source>
        <translation>aucun spectre complet</translation>
    </message>
    <message>
        <source>line 1: the header does not begin with SAMPLE_ID</source>
        <translation>ligne 1&#xa0;: l&apos;en-tête ne commence pas par SAMPLE_ID</translation>
    </message>
    <message>
        <source>line 1: no complete set of RGB or CMYK fields in the header</source>
        <translation>ligne 1&#xa0;: aucun jeu complet de champs RVB ou CMJN dans l&apos;en-tête</translation>
    </message>
    <message>
        <source>no patch lines after the header</source>
        <translation>aucune ligne de plage après l&apos;en-tête</translation>
    </message>
    <message>
        <source>the first paper size holds no patch</source>
        <translation>le premier format de papier ne contient aucune plage</translation>
    </message>
    <message>
        <source>line %1: patch identifier &quot;%2&quot; is not a number</source>
        <translation>ligne %1&#xa0;: l&apos;identifiant de plage «&#xa0;%2&#xa0;» n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>line %1: patch identifier %2 is outside 1–%3</source>
        <translation>ligne %1&#xa0;: l&apos;identifiant de plage %2 est hors de 1–%3</translation>
    </message>
    <message>
        <source>line %1: %2 fields, too few for the header</source>
        <translation>ligne %1&#xa0;: %2 champs, trop peu pour l&apos;en-tête</translation>
    </message>
    <message>
        <source>line %1: colour value &quot;%2&quot; is not a number</source>
        <translation>ligne %1&#xa0;: la valeur de couleur «&#xa0;%2&#xa0;» n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 «&#xa0;%2&#xa0;» n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>%1 is too large</source>
        <translation>%1 est trop grand</translation>
    </message>
    <message>
        <source>Patch_ID and index mixed on one page</source>
        <translation>Patch_ID et index mélangés sur une même page</translation>
    </message>
    <message>
        <source>no %1 element</source>
        <translation>aucun élément %1</translation>
    </message>
    <message>
        <source>unknown colour space &quot;%1&quot;</source>
        <translation>espace colorimétrique inconnu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>page size or margin too large</source>
        <translation>format de page ou marge trop grand</translation>
    </message>
    <message>
        <source>no TargetConfiguration/DesignSettings element</source>
        <translation>aucun élément TargetConfiguration/DesignSettings</translation>
    </message>
    <message>
        <source>margins too large</source>
        <translation>marges trop grandes</translation>
    </message>
    <message>
        <source>alignment bar too large</source>
        <translation>barre d&apos;alignement trop grande</translation>
    </message>
    <message>
        <source>no targetPage element</source>
        <translation>aucun élément targetPage</translation>
    </message>
    <message>
        <source>patch size and gap too large</source>
        <translation>taille et espacement des plages trop grands</translation>
    </message>
    <message>
        <source>page index %1 is outside 1–%2 or comes twice</source>
        <translation>l&apos;index de page %1 est hors de 1–%2 ou figure deux fois</translation>
    </message>
    <message>
        <source>Priority &quot;%1&quot; is neither Row nor Column</source>
        <translation>Priority «&#xa0;%1&#xa0;» n&apos;est ni Row ni Column</translation>
    </message>
    <message>
        <source>%1 patches do not fit %2 rows by %3 columns</source>
        <translation>%1 plages ne tiennent pas dans %2 lignes sur %3 colonnes</translation>
    </message>
    <message>
        <source>the page is too large</source>
        <translation>la page est trop grande</translation>
    </message>
    <message>
        <source>more patches than totalPatches %1</source>
        <translation>plus de plages que totalPatches %1</translation>
    </message>
    <message>
        <source>colour space &quot;%1&quot; differs from the chart&apos;s</source>
        <translation>l&apos;espace colorimétrique «&#xa0;%1&#xa0;» diffère de celui de la charte</translation>
    </message>
    <message>
        <source>%1 device values where the colour space has %2</source>
        <translation>%1 valeurs d&apos;appareil là où l&apos;espace colorimétrique en a %2</translation>
    </message>
    <message>
        <source>device value &quot;%1&quot; is not a number</source>
        <translation>la valeur d&apos;appareil «&#xa0;%1&#xa0;» n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>%1 patches where totalPatches is %2</source>
        <translation>%1 plages là où totalPatches vaut %2</translation>
    </message>
    <message>
        <source>the patches break into more than %1 areas or off the grid</source>
        <translation>les plages se répartissent en plus de %1 zones ou sortent de la grille</translation>
    </message>
    <message>
        <source>page %1: patch identifier %2 is outside 1–%3</source>
        <translation>page %1&#xa0;: l&apos;identifiant de plage %2 est hors de 1–%3</translation>
    </message>
    <message>
        <source>%1 rows by %2 columns is no layout</source>
        <translation>%1 lignes sur %2 colonnes n&apos;est pas une disposition</translation>
    </message>
    <message>
        <source>a patch size or gap is too large</source>
        <translation>une taille ou un espacement de plages est trop grand</translation>
    </message>
    <message>
        <source>the page of %1 rows by %2 columns is too large or vanishes</source>
        <translation>la page de %1 lignes sur %2 colonnes est trop grande ou vide</translation>
    </message>
    <message>
        <source>no colorSpace element</source>
        <translation>aucun élément colorSpace</translation>
    </message>
    <message>
        <source>colour space &quot;%1&quot; is neither RGB nor CMYK</source>
        <translation>l&apos;espace colorimétrique «&#xa0;%1&#xa0;» n&apos;est ni RVB ni CMJN</translation>
    </message>
    <message>
        <source>page count %1 is negative</source>
        <translation>le nombre de pages %1 est négatif</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an integer</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un entier</translation>
    </message>
    <message>
        <source>targetdefinition: no field names (BEGIN_DATA_FORMAT)</source>
        <translation>targetdefinition&#xa0;: aucun nom de champ (BEGIN_DATA_FORMAT)</translation>
    </message>
    <message>
        <source>targetdefinition: the field names lack SAMPLE_ID or a colour field of %1</source>
        <translation>targetdefinition&#xa0;: les noms de champs n&apos;ont pas SAMPLE_ID ou un champ de couleur de %1</translation>
    </message>
    <message>
        <source>targetdefinition: no data rows (BEGIN_DATA)</source>
        <translation>targetdefinition&#xa0;: aucune ligne de données (BEGIN_DATA)</translation>
    </message>
    <message>
        <source>targetdefinition: data row 1 has no sample location</source>
        <translation>targetdefinition&#xa0;: la ligne de données 1 n&apos;a pas d&apos;emplacement d&apos;échantillon</translation>
    </message>
    <message>
        <source>targetdefinition: data row %1 has no sample location</source>
        <translation>targetdefinition&#xa0;: la ligne de données %1 n&apos;a pas d&apos;emplacement d&apos;échantillon</translation>
    </message>
    <message>
        <source>the declared pages, rows and columns do not match the sample locations</source>
        <translation>les pages, lignes et colonnes déclarées ne correspondent pas aux emplacements d&apos;échantillons</translation>
    </message>
    <message>
        <source>targetdefinition: data row %1: %2</source>
        <translation>targetdefinition&#xa0;: ligne de données %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 fields where the field names give %2</source>
        <translation>%1 champs là où les noms de champs en donnent %2</translation>
    </message>
    <message>
        <source>patch identifier &quot;%1&quot; is not a number</source>
        <translation>l&apos;identifiant de plage «&#xa0;%1&#xa0;» n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>patch identifier %1 is outside 1–%2</source>
        <translation>l&apos;identifiant de plage %1 est hors de 1–%2</translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; lies on no declared page</source>
        <translation>l&apos;emplacement d&apos;échantillon «&#xa0;%1&#xa0;» ne se trouve sur aucune page déclarée</translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; has no row number</source>
        <translation>l&apos;emplacement d&apos;échantillon «&#xa0;%1&#xa0;» n&apos;a pas de numéro de ligne</translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; has a row outside 1–%2</source>
        <translation>l&apos;emplacement d&apos;échantillon «&#xa0;%1&#xa0;» a une ligne hors de 1–%2</translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; comes twice</source>
        <translation>l&apos;emplacement d&apos;échantillon «&#xa0;%1&#xa0;» figure deux fois</translation>
    </message>
    <message>
        <source>colour value &quot;%1&quot; is not a number</source>
        <translation>la valeur de couleur «&#xa0;%1&#xa0;» n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>page %1 has %2 patches where %3 rows by %4 columns take %5</source>
        <translation>la page %1 a %2 plages là où %3 lignes sur %4 colonnes en comptent %5</translation>
    </message>
    <message>
        <source>page %1: the patches break into more than %2 areas or off the grid</source>
        <translation>page %1&#xa0;: les plages se répartissent en plus de %2 zones ou sortent de la grille</translation>
    </message>
    <message>
        <source>targetdefinition: no RGB or CMYK fields in the data format</source>
        <translation>targetdefinition&#xa0;: aucun champ RVB ou CMJN dans le format de données</translation>
    </message>
    <message>
        <source>%1: colour value %2 is outside 0–100 (the file gives RGB in percent)</source>
        <translation>%1&#xa0;: la valeur de couleur %2 est hors de 0–100 (le fichier donne le RVB en pourcentage)</translation>
    </message>
    <message>
        <source>1 padding patch with SAMPLE_ID 0 skipped</source>
        <translation>1 plage de remplissage avec SAMPLE_ID 0 ignorée</translation>
    </message>
    <message>
        <source>%1 padding patches with SAMPLE_ID 0 skipped</source>
        <translation>%1 plages de remplissage avec SAMPLE_ID 0 ignorées</translation>
    </message>
    <message>
        <source>this is an XML chart file: choose &apos;%1&apos;</source>
        <translation>il s&apos;agit d&apos;un fichier de charte XML&#xa0;: choisissez &apos;%1&apos;</translation>
    </message>
    <message>
        <source>this is a comma-separated list: choose &apos;%1&apos;</source>
        <translation>il s&apos;agit d&apos;une liste séparée par des virgules&#xa0;: choisissez &apos;%1&apos;</translation>
    </message>
    <message>
        <source>this is a CxF3 file: choose &apos;%1&apos;</source>
        <translation>il s&apos;agit d&apos;un fichier CxF3&#xa0;: choisissez &apos;%1&apos;</translation>
    </message>
    <message>
        <source>this is a CGATS text file: choose &apos;%1&apos;</source>
        <translation>il s&apos;agit d&apos;un fichier texte CGATS&#xa0;: choisissez &apos;%1&apos;</translation>
    </message>
    <message>
        <source>line %1: a quote is left open or followed by more than a comma</source>
        <translation>ligne %1&#xa0;: un guillemet reste ouvert ou est suivi d&apos;autre chose qu&apos;une virgule</translation>
    </message>
    <message>
        <source>patch identifier %1 is repeated: %2 and %3</source>
        <translation>l&apos;identifiant de plage %1 figure deux fois&#xa0;: %2 et %3</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>page %1</translation>
    </message>
    <message>
        <source>targetdefinition: %1</source>
        <translation>targetdefinition&#xa0;: %1</translation>
    </message>
    <message>
        <source>line %1: %2: %3</source>
        <translation>ligne %1&#xa0;: %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>data row %1 of the %2 that NUMBER_OF_SETS gives is missing: the file ends at line %3 without END_DATA</source>
        <translation>la ligne de données %1 sur les %2 qu&apos;indique NUMBER_OF_SETS manque&#xa0;: le fichier se termine à la ligne %3 sans END_DATA</translation>
    </message>
    <message>
        <source>data row %1 of the %2 that NUMBER_OF_SETS gives is missing: END_DATA comes on line %3</source>
        <translation>la ligne de données %1 sur les %2 qu&apos;indique NUMBER_OF_SETS manque&#xa0;: END_DATA figure à la ligne %3</translation>
    </message>
    <message>
        <source>line %1: more than %2 elements, more than any chart has</source>
        <translation>ligne %1&#xa0;: plus de %2 éléments, plus qu&apos;aucune charte n&apos;en a</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>le fichier ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>data row %1 is cut off: the file ends inside it on line %2 without END_DATA</source>
        <translation>la ligne de données %1 est tronquée&#xa0;: le fichier se termine en son milieu à la ligne %2 sans END_DATA</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 bytes, more than any line of this kind of file takes</source>
        <translation>la ligne %1 dépasse %2 octets, plus qu&apos;aucune ligne de ce type de fichier</translation>
    </message>
    <message>
        <source>there is not enough memory to read this file</source>
        <translation>la mémoire ne suffit pas pour lire ce fichier</translation>
    </message>
    <message>
        <source>line %1: an element with more than %2 attributes, more than any element of a chart has</source>
        <translation>ligne %1&#xa0;: un élément de plus de %2 attributs, plus qu&apos;aucun élément d&apos;une charte n&apos;en a</translation>
    </message>
    <message>
        <source>line %1: the document declares entities or attribute defaults of its own, which no chart file does</source>
        <translation>ligne %1&#xa0;: le document déclare ses propres entités ou valeurs d&apos;attribut par défaut, ce qu&apos;aucun fichier de charte ne fait</translation>
    </message>
    <message>
        <source>line %1: more than %2 attributes, more than any chart has</source>
        <translation>ligne %1&#xa0;: plus de %2 attributs, plus qu&apos;aucune charte n&apos;en a</translation>
    </message>
    <message>
        <source>line %1: more than %2 character references, more than any chart has</source>
        <translation>ligne %1&#xa0;: plus de %2 références de caractère, plus qu&apos;aucune charte n&apos;en a</translation>
    </message>
    <message>
        <source>line %1: more elements, attributes, texts and comments than any chart has (over %2 MB to hold)</source>
        <translation>ligne %1&#xa0;: plus d&apos;éléments, d&apos;attributs, de textes et de commentaires qu&apos;aucune charte n&apos;en a (plus de %2 Mo en mémoire)</translation>
    </message>
    <message>
        <source>its name is %1 characters long, more than the %2 allowed</source>
        <translation>son nom compte %1 caractères, plus que les %2 permis</translation>
    </message>
    <message>
        <source>line %1: more than %2 patch lines, more than a chart holds</source>
        <translation>ligne %1&#xa0;: plus de %2 lignes de plages, plus qu&apos;une charte n&apos;en contient</translation>
    </message>
    <message>
        <source>this is a named pipe, not a file</source>
        <translation>ceci est un tube nommé, pas un fichier</translation>
    </message>
    <message>
        <source>this is a device, not a file</source>
        <translation>ceci est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>this is a socket, not a file</source>
        <translation>ceci est une socket, pas un fichier</translation>
    </message>
    <message>
        <source>this is a folder, not a file</source>
        <translation>ceci est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>this is not a file</source>
        <translation>ceci n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1&#xa0;Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1&#xa0;Mo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1&#xa0;Go</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1&#xa0;octets</translation>
    </message>
    <message>
        <source>the file is %1, more than the %2 of the largest file of its kind the program can use</source>
        <translation>le fichier fait %1, plus que les %2 du plus grand fichier de ce type que le programme peut utiliser</translation>
    </message>
    <message>
        <source>bytes that are not valid %1</source>
        <translation>des octets qui ne sont pas du %1 valide</translation>
    </message>
    <message>
        <source>this is a file the system makes as it is read (/proc, /sys), not a stored file</source>
        <translation>ceci est un fichier que le système produit à la lecture (/proc, /sys), pas un fichier enregistré</translation>
    </message>
    <message>
        <source>%1 is %2 characters long, more than the %3 allowed</source>
        <translation>%1 compte %2 caractères, plus que les %3 permis</translation>
    </message>
    <message>
        <source>its text is %1 characters long, more than the %2 allowed</source>
        <translation>son texte compte %1 caractères, plus que les %2 permis</translation>
    </message>
    <message>
        <source>its tag has %1 blanks in a row, more than the %2 allowed</source>
        <translation>sa balise contient %1 blancs d’affilée, plus que les %2 permis</translation>
    </message>
</context>
<context>
    <name>CLanguage</name>
    <message>
        <source>ja</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>zh</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>fr</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>es</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>ru</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chinois simplifié</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Custom Language1</source>
        <translation>Langue personnalisée 1</translation>
    </message>
    <message>
        <source>Custom Language2</source>
        <translation>Langue personnalisée 2</translation>
    </message>
    <message>
        <source>Custom Language3</source>
        <translation>Langue personnalisée 3</translation>
    </message>
</context>
<context>
    <name>CMeasureDataPrinterSave</name>
    <message>
        <source>Failed to write data.</source>
        <translation>Échec de l&apos;écriture des données.</translation>
    </message>
    <message>
        <source>Data size is too large.</source>
        <translation>La taille des données est trop importante.</translation>
    </message>
    <message>
        <source>Cannot insert characters.</source>
        <translation>Impossible d&apos;insérer les caractères.</translation>
    </message>
    <message>
        <source>Exceeded the limit of registration data.</source>
        <translation>La limite des données enregistrables est dépassée.</translation>
    </message>
    <message>
        <source>Access Error</source>
        <translation>Erreur d&apos;accès</translation>
    </message>
    <message>
        <source>Authenticator Error</source>
        <translation>Erreur d&apos;authentification</translation>
    </message>
</context>
<context>
    <name>CModel</name>
    <message>
        <source>Waiting. please insert chart.</source>
        <translation>En attente. Veuillez insérer la charte.</translation>
    </message>
    <message>
        <source>Feeding paper...</source>
        <translation>Alimentation du papier…</translation>
    </message>
    <message>
        <source>A fatal error has occurred.</source>
        <translation>Une erreur fatale s&apos;est produite.</translation>
    </message>
    <message>
        <source>Pre-scanning...</source>
        <translation>Prénumérisation…</translation>
    </message>
    <message>
        <source>Pre-scanning completed.</source>
        <translation>Prénumérisation terminée.</translation>
    </message>
    <message>
        <source>Now measuring...</source>
        <translation>Mesure en cours…</translation>
    </message>
    <message>
        <source>Cover is opened.</source>
        <translation>Le capot est ouvert.</translation>
    </message>
    <message>
        <source>Paper is jammed.</source>
        <translation>Bourrage papier.</translation>
    </message>
    <message>
        <source>Another PC is connecting.</source>
        <translation>Un autre ordinateur est connecté.</translation>
    </message>
    <message>
        <source>Measurement condition: %1</source>
        <translation>Condition de mesure&#xa0;: %1</translation>
    </message>
    <message>
        <source>No Orlo has been chosen yet. Choose yours in the connection settings that open next.</source>
        <translation>Aucun Orlo n&apos;a encore été choisi. Choisissez le vôtre dans les paramètres de connexion qui s&apos;ouvrent ensuite.</translation>
    </message>
    <message>
        <source>The file of the density chart &quot;%1&quot; cannot be read: %2. Restore the file from a backup, or delete the chart in the Chart List and add it again from its file with Add Chart; then tick it again.</source>
        <translation>Le fichier de la charte de densité «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2. Restaurez le fichier à partir d&apos;une sauvegarde, ou supprimez la charte dans la liste des chartes et ajoutez-la de nouveau à partir de son fichier avec Ajouter une charte&#xa0;; puis cochez-la de nouveau.</translation>
    </message>
    <message>
        <source>The QR code names the chart %1, page %2 of %3.</source>
        <translation>Le code QR indique la charte %1, page %2 sur %3.</translation>
    </message>
    <message>
        <source>The sheet fits the charts %1.</source>
        <translation>La feuille correspond aux charts %1.</translation>
    </message>
</context>
<context>
    <name>CResourceData</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Exist</source>
        <translation>Présent</translation>
    </message>
    <message>
        <source>US Letter (Portrait)</source>
        <translation>US Letter (portrait)</translation>
    </message>
    <message>
        <source>US Letter (Landscape)</source>
        <translation>US Letter (paysage)</translation>
    </message>
    <message>
        <source>Tabloid</source>
        <translation>Tabloïd</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Legal</translation>
    </message>
    <message>
        <source>A4 (Portrait)</source>
        <translation>A4 (portrait)</translation>
    </message>
    <message>
        <source>A4 (Landscape)</source>
        <translation>A4 (paysage)</translation>
    </message>
    <message>
        <source>A3+ (Portrait)</source>
        <translation>A3+ (portrait)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Sheetfed Offset Ink Density</source>
        <translation>Densité d&apos;encre offset feuilles</translation>
    </message>
    <message>
        <source>Sheetfed Offset Ink Key Balance</source>
        <translation>Équilibre des zones d&apos;encrage offset feuilles</translation>
    </message>
    <message>
        <source>Web Offset Ink Density</source>
        <translation>Densité d&apos;encre offset rotative</translation>
    </message>
    <message>
        <source>Toner Press Density</source>
        <translation>Densité presse toner</translation>
    </message>
    <message>
        <source>Toner Press Tone Curve</source>
        <translation>Courbe de tons presse toner</translation>
    </message>
    <message>
        <source>Inkjet Press Density</source>
        <translation>Densité presse jet d&apos;encre</translation>
    </message>
    <message>
        <source>Inkjet Press Uniformity</source>
        <translation>Uniformité presse jet d&apos;encre</translation>
    </message>
    <message>
        <source>Production Printer Density Balance</source>
        <translation>Équilibre des densités imprimante de production</translation>
    </message>
</context>
<context>
    <name>CTanoSDKController</name>
    <message>
        <source>One or more patches could not be measured.</source>
        <translation>Une ou plusieurs plages n&apos;ont pas pu être mesurées.</translation>
    </message>
</context>
<context>
    <name>CVCAdjustDensity</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Do you want to delete selected data?</source>
        <translation>Voulez-vous supprimer les données sélectionnées&#xa0;?</translation>
    </message>
    <message>
        <source>Cannot delete, because measurement data exist.</source>
        <translation>Suppression impossible, car des données de mesure existent.</translation>
    </message>
    <message>
        <source>Failed to decode QR code normally. Measurement will be canceled. Please try again or try without QR code.</source>
        <translation>Le code QR n&apos;a pas pu être décodé correctement. La mesure va être annulée. Veuillez réessayer, ou réessayer sans code QR.</translation>
    </message>
    <message>
        <source>There is no chart definition data matching QR code. Measurement will be performed using chart definition data with closest size.</source>
        <translation>Aucune définition de charte ne correspond au code QR. La mesure sera effectuée avec la définition de charte de taille la plus proche.</translation>
    </message>
    <message>
        <source>Chart Layout</source>
        <translation>Disposition de la charte</translation>
    </message>
    <message>
        <source>Measured Point</source>
        <translation>Point mesuré</translation>
    </message>
    <message>
        <source>Measurement Data File Sending...</source>
        <translation>Envoi du fichier de données de mesure…</translation>
    </message>
    <message>
        <source>New printer could not be registered, because maximum number of printers have already been registered.</source>
        <translation>Impossible d&apos;enregistrer une nouvelle imprimante&#xa0;: le nombre maximal d&apos;imprimantes est déjà atteint.</translation>
    </message>
    <message>
        <source>The QR code names a chart of the main window&apos;s list, not a density chart. The sheet was not measured.</source>
        <translation>Le code QR désigne une charte de la liste de la fenêtre principale, et non une charte de densité. La feuille n&apos;a pas été mesurée.</translation>
    </message>
    <message>
        <source>Measure this sheet in the main window. Here, insert a page of a density chart of the Chart List.</source>
        <translation>Mesurez cette feuille dans la fenêtre principale. Ici, insérez une page d&apos;une charte de densité de la liste des chartes.</translation>
    </message>
    <message>
        <source>No density chart of one page that the QR code names could be read. The sheet was not measured.</source>
        <translation>Aucune charte de densité d&apos;une page désignée par le code QR n&apos;a pu être lue. La feuille n&apos;a pas été mesurée.</translation>
    </message>
    <message>
        <source>Check the sheet&apos;s density chart in the Chart List, then insert the sheet again.</source>
        <translation>Cochez la charte de densité de la feuille dans la liste des chartes, puis insérez de nouveau la feuille.</translation>
    </message>
    <message>
        <source>The QR code names no density chart of this template. The sheet was not measured.</source>
        <translation>Le code QR ne désigne aucune charte de densité de ce modèle. La feuille n&apos;a pas été mesurée.</translation>
    </message>
    <message>
        <source>Insert a page of a density chart of the Chart List, or measure the sheet with the template it was printed for.</source>
        <translation>Insérez une page d&apos;une charte de densité de la liste des chartes, ou mesurez la feuille avec le modèle pour lequel elle a été imprimée.</translation>
    </message>
    <message>
        <source>The QR code of this sheet could not be read. The sheet was not measured.</source>
        <translation>Le code QR de cette feuille n&apos;a pas pu être lu. La feuille n&apos;a pas été mesurée.</translation>
    </message>
    <message>
        <source>Insert a page of a density chart of the Chart List printed with its QR code, the top of the chart first. Print the page again if its code is damaged.</source>
        <translation>Insérez une page d&apos;une charte de densité de la liste des chartes imprimée avec son code QR, le haut de la charte en premier. Imprimez de nouveau la page si son code est endommagé.</translation>
    </message>
    <message>
        <source>The QR code names the chart &quot;%1&quot;, which is neither in the Chart List nor in the main window&apos;s list. The sheet was not measured.</source>
        <translation>Le code QR désigne la charte «&#xa0;%1&#xa0;», qui ne figure ni dans la liste des chartes ni dans la liste de la fenêtre principale. La feuille n&apos;a pas été mesurée.</translation>
    </message>
    <message>
        <source>If it is a density chart, add its definition with Add Chart, tick it and insert the sheet again. A chart for the main window is added and measured there.</source>
        <translation>S&apos;il s&apos;agit d&apos;une charte de densité, ajoutez sa définition avec Ajouter une charte, cochez-la et insérez de nouveau la feuille. Une charte pour la fenêtre principale s&apos;ajoute et se mesure dans celle-ci.</translation>
    </message>
    <message>
        <source>The QR code names the density chart &quot;%1&quot; of the Chart List, which is not registered with the scanner. The sheet was not measured.</source>
        <translation>Le code QR désigne la charte de densité «&#xa0;%1&#xa0;» de la liste des chartes, qui n&apos;est pas enregistrée auprès du scanner. La feuille n&apos;a pas été mesurée.</translation>
    </message>
    <message>
        <source>Tick the chart in the Chart List (if it is ticked, untick it and tick it again), then insert the sheet again.</source>
        <translation>Cochez la charte dans la liste des chartes (si elle est cochée, décochez-la puis cochez-la de nouveau), puis insérez de nouveau la feuille.</translation>
    </message>
    <message>
        <source>The file of the density chart &quot;%1&quot; cannot be read: %2. The sheet was not measured.</source>
        <translation>Le fichier de la charte de densité «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2. La feuille n&apos;a pas été mesurée.</translation>
    </message>
    <message>
        <source>Restore the file from a backup, or delete the chart in the Chart List and add it again from its file with Add Chart; then tick it and insert the sheet again.</source>
        <translation>Restaurez le fichier à partir d&apos;une sauvegarde, ou supprimez la charte dans la liste des chartes et ajoutez-la de nouveau à partir de son fichier avec Ajouter une charte&#xa0;; puis cochez-la et insérez de nouveau la feuille.</translation>
    </message>
    <message>
        <source>The QR code fits the density charts %1 of the Chart List alike, so the sheet was not measured: which of them it is would be a guess.</source>
        <translation>Le code QR correspond également aux chartes de densité %1 de la liste des chartes, la feuille n&apos;a donc pas été mesurée&#xa0;: choisir l&apos;une d&apos;elles serait une supposition.</translation>
    </message>
    <message>
        <source>Rename the charts in the Chart List so that the first words of their names differ within their first 16 characters, then insert the sheet again.</source>
        <translation>Renommez les chartes dans la liste des chartes de sorte que les premiers mots de leurs noms diffèrent dans leurs 16 premiers caractères, puis insérez de nouveau la feuille.</translation>
    </message>
</context>
<context>
    <name>CVCConnectSetting</name>
    <message>
        <source>COM Port Name</source>
        <translation>Nom du port COM</translation>
    </message>
    <message>
        <source>Please enter COM Port Name.</source>
        <translation>Veuillez saisir le nom du port COM.</translation>
    </message>
    <message>
        <source>Please enter Network Name.</source>
        <translation>Veuillez saisir le nom réseau.</translation>
    </message>
    <message>
        <source>IP Address is 0 - 255</source>
        <translation>L&apos;adresse IP doit être comprise entre 0 et 255</translation>
    </message>
</context>
<context>
    <name>CVCCreateChart</name>
    <message>
        <source>Paper Layout</source>
        <translation>Disposition du papier</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>Code QR</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Format de page</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Page Count</source>
        <translation>Nombre de pages</translation>
    </message>
    <message>
        <source>Patch Area</source>
        <translation>Zone de plages</translation>
    </message>
    <message>
        <source>Left Top</source>
        <translation>Coin supérieur gauche</translation>
    </message>
    <message>
        <source>Patch Count</source>
        <translation>Nombre de plages</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Patch Size</source>
        <translation>Taille des plages</translation>
    </message>
    <message>
        <source>Patch Gap</source>
        <translation>Espacement des plages</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Pasted Data is the error.</source>
        <translation>Les données collées sont erronées.</translation>
    </message>
    <message>
        <source>Do you want to assign ID automatically?</source>
        <translation>Voulez-vous attribuer les ID automatiquement&#xa0;?</translation>
    </message>
    <message>
        <source>Do want to save chart definition data?</source>
        <translation>Voulez-vous enregistrer la définition de charte&#xa0;?</translation>
    </message>
    <message>
        <source>QR Code exists out of a print range.
Do want to save chart definition data?</source>
        <translation>Le code QR dépasse de la zone d&apos;impression.
Voulez-vous enregistrer la définition de charte&#xa0;?</translation>
    </message>
    <message>
        <source>QR code is overlapped with patch area.
Do want to save chart definition data?</source>
        <translation>Le code QR chevauche la zone de plages.
Voulez-vous enregistrer la définition de charte&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CVCIlluminantSetting</name>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Do you want to delete Illuminant Data?</source>
        <translation>Voulez-vous supprimer les données d&apos;illuminant&#xa0;?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Wavelength</source>
        <translation>Longueur d&apos;onde</translation>
    </message>
    <message>
        <source>Spectral Irradiance</source>
        <translation>Éclairement énergétique spectral</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> existe déjà. Voulez-vous vraiment le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>CVCInstrumentStandardValueSetting</name>
    <message>
        <source>Standard</source>
        <translation>Étalon</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>%1 of %2 is empty.</source>
        <translation>%1 de %2 est vide.</translation>
    </message>
    <message>
        <source>%1 of %2 is not a number: %3</source>
        <translation>%1 de %2 n&apos;est pas un nombre : %3</translation>
    </message>
</context>
<context>
    <name>CVCInstrumentTest</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Serial No</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Judgement</source>
        <translation>Évaluation</translation>
    </message>
    <message>
        <source>Meas. Condition</source>
        <translation>Cond. de mesure</translation>
    </message>
    <message>
        <source>Observer</source>
        <translation>Observateur</translation>
    </message>
    <message>
        <source>Illuminant</source>
        <translation>Illuminant</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Étalon</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source> degree</source>
        <translation> degrés</translation>
    </message>
</context>
<context>
    <name>CVCInstrumentTileMeasurement</name>
    <message>
        <source>Now measuring...</source>
        <translation>Mesure en cours…</translation>
    </message>
    <message>
        <source>Please open cover of Orlo and set Tile Strip No.1.
After setting, please close the cover.</source>
        <translation>Veuillez ouvrir le capot de l&apos;Orlo et mettre en place la bande de carreaux n°&#xa0;1.
Ensuite, veuillez refermer le capot.</translation>
    </message>
    <message>
        <source>Please open cover of Orlo and set Tile Strip No.2.
After setting, please close the cover.</source>
        <translation>Veuillez ouvrir le capot de l&apos;Orlo et mettre en place la bande de carreaux n°&#xa0;2.
Ensuite, veuillez refermer le capot.</translation>
    </message>
    <message>
        <source>Cover is opened.</source>
        <translation>Le capot est ouvert.</translation>
    </message>
</context>
<context>
    <name>CVCInstrumentToleranceSetting</name>
    <message>
        <source>Difference</source>
        <translation>Écart</translation>
    </message>
</context>
<context>
    <name>CVCMainWindow</name>
    <message>
        <source>Wavelength</source>
        <translation>Longueur d&apos;onde</translation>
    </message>
    <message>
        <source> (nm)</source>
        <translation> (nm)</translation>
    </message>
    <message>
        <source>Reflectance</source>
        <translation>Réflectance</translation>
    </message>
    <message>
        <source>Pre-scanning
   Detecting coordinate of patches...</source>
        <translation>Prénumérisation
   Détection des coordonnées des plages…</translation>
    </message>
    <message>
        <source>Connecting to Orlo...</source>
        <translation>Connexion à l&apos;Orlo…</translation>
    </message>
    <message>
        <source>Kept as %1.</source>
        <translation>Conservé sous le nom %1.</translation>
    </message>
    <message>
        <source>It is not a regular file and was left where it is.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire&#xa0;; il a été laissé à son emplacement.</translation>
    </message>
    <message>
        <source>It was left where it is.</source>
        <translation>Il a été laissé à son emplacement.</translation>
    </message>
    <message>
        <source>The default settings are used instead.</source>
        <translation>Les paramètres par défaut sont utilisés à la place.</translation>
    </message>
    <message>
        <source>The list of user illuminants starts empty.</source>
        <translation>La liste des illuminants utilisateur est vide au départ.</translation>
    </message>
    <message>
        <source>The diagnosis history starts empty.</source>
        <translation>L&apos;historique des diagnostics est vide au départ.</translation>
    </message>
    <message>
        <source>It is left out of the data list.</source>
        <translation>Il est exclu de la liste des données.</translation>
    </message>
    <message>
        <source>Some files could not be read when the program started.</source>
        <translation>Certains fichiers n&apos;ont pas pu être lus au démarrage du programme.</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Edit Chart</source>
        <translation>Modifier la charte</translation>
    </message>
    <message>
        <source>Save Tiff image data</source>
        <translation>Enregistrer l&apos;image TIFF</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation>Zone de mesure</translation>
    </message>
    <message>
        <source>Register Chart</source>
        <translation>Enregistrer la charte</translation>
    </message>
    <message>
        <source>Do you want to delete selected data?</source>
        <translation>Voulez-vous supprimer les données sélectionnées&#xa0;?</translation>
    </message>
    <message>
        <source>Unreadable chart %1</source>
        <translation>Charte illisible %1</translation>
    </message>
    <message>
        <source>The chart is too many pages. If you want register job, please be less than %1 pages.</source>
        <translation>La charte comporte trop de pages. Pour enregistrer un travail, la charte doit comporter moins de %1 pages.</translation>
    </message>
    <message>
        <source>If the job name is changed, the chart has to be printed again because QR code is also changed.
Is the job name changed?</source>
        <translation>Si le nom du travail est modifié, la charte doit être réimprimée, car le code QR change également.
Modifier le nom du travail&#xa0;?</translation>
    </message>
    <message>
        <source>Cannot delete, because measurement data exist.</source>
        <translation>Suppression impossible, car des données de mesure existent.</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> existe déjà. Voulez-vous vraiment le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>The chart name is too long. If you want save the TIFF image of the chart with QR code, please be less than 16 characters.</source>
        <translation>Le nom de la charte est trop long. Pour enregistrer l&apos;image TIFF de la charte avec un code QR, le nom doit comporter moins de 16 caractères.</translation>
    </message>
    <message>
        <source>The chart is too many pages. If you want save the TIFF image of the chart with QR code, please be less than %1 pages.</source>
        <translation>La charte comporte trop de pages. Pour enregistrer l&apos;image TIFF de la charte avec un code QR, la charte doit comporter moins de %1 pages.</translation>
    </message>
    <message>
        <source>A patch exists out of a print range.
Do want to save image data?</source>
        <translation>Une plage dépasse de la zone d&apos;impression.
Voulez-vous enregistrer l&apos;image&#xa0;?</translation>
    </message>
    <message>
        <source>Tiff image cannot be created.</source>
        <translation>Impossible de créer l&apos;image TIFF.</translation>
    </message>
    <message>
        <source>Measurement points might not be recognized correctly.
Check the measurement points.</source>
        <translation>Les points de mesure n&apos;ont peut-être pas été reconnus correctement.
Vérifiez les points de mesure.</translation>
    </message>
    <message>
        <source>It is larger than any such file the program writes.</source>
        <translation>Il est plus volumineux que tout fichier de ce type écrit par le programme.</translation>
    </message>
    <message>
        <source>It could not be read (%1). It was left where it is and will not be saved over.</source>
        <translation>Il n&apos;a pas pu être lu (%1). Il a été laissé à son emplacement et ne sera pas écrasé.</translation>
    </message>
    <message>
        <source>The program starts in English.</source>
        <translation>Le programme démarre en anglais.</translation>
    </message>
    <message>
        <source>Left out of the chart name &quot;%1&quot;: %2</source>
        <translation>Omis du nom de charte «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>No program could open the manual. It is this file:</source>
        <translation>Aucun programme n&apos;a pu ouvrir le manuel. Il s&apos;agit de ce fichier&#xa0;:</translation>
    </message>
    <message>
        <source>%1: no PDF file of the manual in this folder</source>
        <translation>%1 : aucun fichier PDF du manuel dans ce dossier</translation>
    </message>
    <message>
        <source>It could not be read (%1). It was left where it is.</source>
        <translation>Il n’a pas pu être lu (%1). Il a été laissé à sa place.</translation>
    </message>
    <message>
        <source>It was written by a newer version of the program (format %1; this version writes format %2).</source>
        <translation>Il a été écrit par une version plus récente du programme (format %1 ; cette version écrit le format %2).</translation>
    </message>
    <message>
        <source>Before this version first saves over it, a copy of it is kept beside it as %1.newer-&lt;date and time&gt;.</source>
        <translation>Avant que cette version ne l’écrase pour la première fois, une copie en est conservée à côté sous le nom %1.newer-&lt;date et heure&gt;.</translation>
    </message>
    <message>
        <source>Some files were written by a newer version of the program.</source>
        <translation>Certains fichiers ont été écrits par une version plus récente du programme.</translation>
    </message>
    <message>
        <source>Some files could not be read when the program started, and some were written by a newer version of the program.</source>
        <translation>Certains fichiers n’ont pas pu être lus au démarrage du programme, et certains ont été écrits par une version plus récente du programme.</translation>
    </message>
    <message>
        <source>Some files of the data group %1 could not be read.</source>
        <translation>Certains fichiers du groupe de données %1 n’ont pas pu être lus.</translation>
    </message>
    <message>
        <source>Some files of the data group %1 were written by a newer version of the program.</source>
        <translation>Certains fichiers du groupe de données %1 ont été écrits par une version plus récente du programme.</translation>
    </message>
    <message>
        <source>Some files of the data group %1 could not be read, and some were written by a newer version of the program.</source>
        <translation>Certains fichiers du groupe de données %1 n’ont pas pu être lus, et certains ont été écrits par une version plus récente du programme.</translation>
    </message>
    <message>
        <source>Each file is listed below with what was done with it.</source>
        <translation>Chaque fichier est listé ci-dessous avec ce qui en a été fait.</translation>
    </message>
    <message>
        <source>A copy of it as the newer version wrote it is kept as %1.</source>
        <translation>Une copie telle que la version plus récente l&apos;a écrite est conservée sous %1.</translation>
    </message>
    <message>
        <source>Sheet passed over: %1</source>
        <translation>Feuille ignorée : %1</translation>
    </message>
    <message>
        <source>Sheets passed over: %1</source>
        <translation>Feuilles ignorées : %1</translation>
    </message>
    <message>
        <source>QR Code exists out of a print range.</source>
        <translation>Le code QR dépasse de la zone d&apos;impression.</translation>
    </message>
    <message>
        <source>QR code is overlapped with patch area.</source>
        <translation>Le code QR chevauche la zone de plages.</translation>
    </message>
    <message>
        <source>Do want to save chart definition data?</source>
        <translation>Voulez-vous enregistrer la définition de charte&#xa0;?</translation>
    </message>
    <message>
        <source>Do want to save image data?</source>
        <translation>Voulez-vous enregistrer l&apos;image&#xa0;?</translation>
    </message>
    <message>
        <source>%1, page %2 of %3: %4</source>
        <translation>%1, page %2 sur %3 : %4</translation>
    </message>
    <message>
        <source>The selected data could not be deleted.</source>
        <translation>Les données sélectionnées n&apos;ont pas pu être supprimées.</translation>
    </message>
</context>
<context>
    <name>CVCMeasureDataSave</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> existe déjà. Voulez-vous vraiment le remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CVCNetworkSetting</name>
    <message>
        <source>Network name is not entered.</source>
        <translation>Le nom réseau n&apos;est pas saisi.</translation>
    </message>
    <message>
        <source>Invalid character is contained in network name. </source>
        <translation>Le nom réseau contient un caractère non valide. </translation>
    </message>
    <message>
        <source>IP Address is 0 - 255</source>
        <translation>L&apos;adresse IP doit être comprise entre 0 et 255</translation>
    </message>
    <message>
        <source>Please reboot Orlo.</source>
        <translation>Veuillez redémarrer l&apos;Orlo.</translation>
    </message>
</context>
<context>
    <name>CVCPassedOverSheets</name>
    <message>
        <source>Sheets passed over</source>
        <translation>Feuilles ignorées</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Charte</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CVCSetting</name>
    <message>
        <source>The change of the language becomes effective only after the next start of the software.</source>
        <translation>Le changement de langue ne prendra effet qu&apos;au prochain démarrage du logiciel.</translation>
    </message>
    <message>
        <source>File name is empty.
Please set file name.</source>
        <translation>Le nom de fichier est vide.
Veuillez indiquer un nom de fichier.</translation>
    </message>
    <message>
        <source>Unusable character is included.</source>
        <translation>Le texte contient un caractère non autorisé.</translation>
    </message>
    <message>
        <source>Channel name is empty.</source>
        <translation>Le nom du canal est vide.</translation>
    </message>
    <message>
        <source>Export path is empty.
Please set export path.</source>
        <translation>Le chemin d&apos;exportation est vide.
Veuillez indiquer un chemin d&apos;exportation.</translation>
    </message>
    <message>
        <source>Please set the full path of the export folder.</source>
        <translation>Veuillez indiquer le chemin complet du dossier d&apos;exportation.</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> existe déjà. Voulez-vous vraiment le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Save Path</source>
        <translation>Chemin d&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>ConnectSettingDialog</name>
    <message>
        <source>Instrument Connection Settings</source>
        <translation>Paramètres de connexion de l&apos;instrument</translation>
    </message>
    <message>
        <source>Connection method</source>
        <translation>Méthode de connexion</translation>
    </message>
    <message>
        <source>Select from device list</source>
        <translation>Sélectionner dans la liste des appareils</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Port/Address</source>
        <translation>Port/Adresse</translation>
    </message>
    <message>
        <source>Specify device</source>
        <translation>Indiquer l&apos;appareil</translation>
    </message>
    <message>
        <source>Network Name</source>
        <translation>Nom réseau</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CreateChartDialog</name>
    <message>
        <source>Create Chart</source>
        <translation>Créer une charte</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Add page</source>
        <translation>Ajouter une page</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>Supprimer la page</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Patch Area</source>
        <translation>Zone de plages</translation>
    </message>
    <message>
        <source>Add patch area</source>
        <translation>Ajouter une zone de plages</translation>
    </message>
    <message>
        <source>Delete patch area</source>
        <translation>Supprimer la zone de plages</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Assign ID</source>
        <translation>Attribuer les ID</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Faire pivoter</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Flip chart vertically</source>
        <translation>Retourner la charte verticalement</translation>
    </message>
    <message>
        <source>Flip chart horizontally</source>
        <translation>Retourner la charte horizontalement</translation>
    </message>
    <message>
        <source>Exchange columns and rows</source>
        <translation>Permuter lignes et colonnes</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>ID &lt;-&gt; Color</source>
        <translation>ID &lt;-&gt; Couleur</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>Mélanger</translation>
    </message>
    <message>
        <source>Patch Color </source>
        <translation>Couleur de la plage </translation>
    </message>
    <message>
        <source>The ID is already in use. Specify another one.</source>
        <translation>Cet ID est déjà utilisé. Indiquez-en un autre.</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>the data folder was replaced by another folder while Varemo ran</source>
        <translation>le dossier de données a été remplacé par un autre dossier pendant que Varemo fonctionnait</translation>
    </message>
    <message>
        <source>the data folder was moved or deleted while Varemo ran</source>
        <translation>le dossier de données a été déplacé ou supprimé pendant que Varemo fonctionnait</translation>
    </message>
    <message>
        <source>The data folder %1 was replaced by another folder while Varemo ran.</source>
        <translation>Le dossier de données %1 a été remplacé par un autre dossier pendant que Varemo fonctionnait.</translation>
    </message>
    <message>
        <source>The data folder %1 was moved or deleted while Varemo ran.</source>
        <translation>Le dossier de données %1 a été déplacé ou supprimé pendant que Varemo fonctionnait.</translation>
    </message>
    <message>
        <source>Varemo saves nothing into it. Close this Varemo: what was changed in it since then is not saved.</source>
        <translation>Varemo n&apos;y enregistre plus rien. Fermez ce Varemo : ce qui y a été modifié depuis n&apos;est pas enregistré.</translation>
    </message>
    <message>
        <source>Varemo neither reads from it nor saves into it. Close this Varemo: what was changed in it since then is not saved.</source>
        <translation>Varemo n&apos;y lit plus rien et n&apos;y enregistre plus rien. Fermez ce Varemo : ce qui y a été modifié depuis n&apos;est pas enregistré.</translation>
    </message>
</context>
<context>
    <name>DocumentRefusal</name>
    <message>
        <source>it ends before the content it announces</source>
        <translation>il se termine avant le contenu qu’il annonce</translation>
    </message>
    <message>
        <source>it does not begin with a format version</source>
        <translation>il ne commence pas par une version de format</translation>
    </message>
    <message>
        <source>it holds a value no such document holds</source>
        <translation>il contient une valeur qu’aucun document de ce type ne contient</translation>
    </message>
    <message>
        <source>more follows the end of its content</source>
        <translation>d’autres données suivent la fin de son contenu</translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Tiff image cannot be created.</source>
        <translation>Impossible de créer l&apos;image TIFF.</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> existe déjà. Voulez-vous vraiment le remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>FileFilter</name>
    <message>
        <source>csv File (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
    <message>
        <source>txt File (*.txt)</source>
        <translation>Fichier TXT (*.txt)</translation>
    </message>
    <message>
        <source>cgats xml File (*.xml)</source>
        <translation>Fichier XML CGATS (*.xml)</translation>
    </message>
    <message>
        <source>cgats txt File (*.txt)</source>
        <translation>Fichier TXT CGATS (*.txt)</translation>
    </message>
    <message>
        <source>CxF3 xml File (*.xml)</source>
        <translation>Fichier XML CxF3 (*.xml)</translation>
    </message>
    <message>
        <source>csv File [Output ID Order] (*.csv)</source>
        <translation>Fichier CSV [ordre des ID de sortie] (*.csv)</translation>
    </message>
    <message>
        <source>txt File [Output ID Order] (*.txt)</source>
        <translation>Fichier TXT [ordre des ID de sortie] (*.txt)</translation>
    </message>
    <message>
        <source>cgats xml File [Output ID Order] (*.xml)</source>
        <translation>Fichier XML CGATS [ordre des ID de sortie] (*.xml)</translation>
    </message>
    <message>
        <source>cgats txt File [Output ID Order] (*.txt)</source>
        <translation>Fichier TXT CGATS [ordre des ID de sortie] (*.txt)</translation>
    </message>
    <message>
        <source>CxF3 xml File [Output ID Order] (*.xml)</source>
        <translation>Fichier XML CxF3 [ordre des ID de sortie] (*.xml)</translation>
    </message>
    <message>
        <source>uid2 File (*.uid2)</source>
        <translation>Fichier UID2 (*.uid2)</translation>
    </message>
    <message>
        <source>uid File (*.uid)</source>
        <translation>Fichier UID (*.uid)</translation>
    </message>
    <message>
        <source>tiff File (*.tiff)</source>
        <translation>Fichier TIFF (*.tiff)</translation>
    </message>
    <message>
        <source>xml File (*.xml)</source>
        <translation>Fichier XML (*.xml)</translation>
    </message>
    <message>
        <source>cxf File (*.cxf)</source>
        <translation>Fichier CxF (*.cxf)</translation>
    </message>
    <message>
        <source>cgats File (*.txt)</source>
        <translation>Fichier CGATS (*.txt)</translation>
    </message>
    <message>
        <source>uid Files (*.uid2 *.uid)</source>
        <translation>Fichiers UID (*.uid2 *.uid)</translation>
    </message>
</context>
<context>
    <name>IlluminantSettingDialog</name>
    <message>
        <source>User Illuminant Setting</source>
        <translation>Paramètres des illuminants utilisateur</translation>
    </message>
    <message>
        <source>Illuminant Data List</source>
        <translation>Liste des données d&apos;illuminant</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Illuminant Data List in instrument</source>
        <translation>Liste des données d&apos;illuminant de l&apos;instrument</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Spectral Irradiance Waveform</source>
        <translation>Courbe d&apos;éclairement énergétique spectral</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>InkChannel</name>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
</context>
<context>
    <name>InputChartLayoutDialog</name>
    <message>
        <source>Chart Layout</source>
        <translation>Disposition de la charte</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Patch Count</source>
        <translation>Nombre de plages</translation>
    </message>
</context>
<context>
    <name>InstrumentStandardValueSettingDialog</name>
    <message>
        <source>Standard Setting</source>
        <translation>Paramètres de référence</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Tile Measurement</source>
        <translation>Mesure des carreaux</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Standard Value</source>
        <translation>Valeur de référence</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>InstrumentTestDialog</name>
    <message>
        <source>Diagnose instrument</source>
        <translation>Diagnostic de l&apos;instrument</translation>
    </message>
    <message>
        <source>Set Standard</source>
        <translation>Définir la référence</translation>
    </message>
    <message>
        <source>Set Tolerance</source>
        <translation>Définir la tolérance</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnostiquer</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>Exporter le résultat</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>InstrumentTileMeasurementDialog</name>
    <message>
        <source>Tile Measurement</source>
        <translation>Mesure des carreaux</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>InstrumentToleranceSettingDialog</name>
    <message>
        <source>Tolerance Setting</source>
        <translation>Paramètres de tolérance</translation>
    </message>
    <message>
        <source>Set Default Value</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Measurement Utility Software Varemo</source>
        <translation>Logiciel de mesure Varemo</translation>
    </message>
    <message>
        <source>Chart Layout</source>
        <translation>Disposition de la charte</translation>
    </message>
    <message>
        <source>0 / 0</source>
        <translation>0 / 0</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Measured Point</source>
        <translation>Point mesuré</translation>
    </message>
    <message>
        <source>Edit measurement points</source>
        <translation>Modifier les points de mesure</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Settings(&amp;S)</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>Instrument(&amp;I)</source>
        <translation>&amp;Instrument</translation>
    </message>
    <message>
        <source>Tool(&amp;T)</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Data List</source>
        <translation>Liste des données</translation>
    </message>
    <message>
        <source>Chart definition data</source>
        <translation>Définition de charte</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Number of Patches</source>
        <translation>Nombre de plages</translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation>Zone de mesure</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>&lt;Freeform Chart&gt;</source>
        <translation>&lt;Charte libre&gt;</translation>
    </message>
    <message>
        <source>New Chart</source>
        <translation>Nouvelle charte</translation>
    </message>
    <message>
        <source>Edit Chart</source>
        <translation>Modifier la charte</translation>
    </message>
    <message>
        <source>toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Measurement Settings</source>
        <translation>Paramètres de mesure</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Measurement Data</source>
        <translation>Données de mesure</translation>
    </message>
    <message>
        <source>Spectral Graph</source>
        <translation>Graphique spectral</translation>
    </message>
    <message>
        <source>New Chart File</source>
        <translation>Nouveau fichier de charte</translation>
    </message>
    <message>
        <source>Open Chart File</source>
        <translation>Ouvrir un fichier de charte</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Exporter les données</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barre d&apos;état</translation>
    </message>
    <message>
        <source>Data List Window</source>
        <translation>Fenêtre Liste des données</translation>
    </message>
    <message>
        <source>Measurement Settings Window</source>
        <translation>Fenêtre Paramètres de mesure</translation>
    </message>
    <message>
        <source>Measurement Data Window</source>
        <translation>Fenêtre Données de mesure</translation>
    </message>
    <message>
        <source>Spectral Graph Window</source>
        <translation>Fenêtre Graphique spectral</translation>
    </message>
    <message>
        <source>Measurement Option</source>
        <translation>Options de mesure</translation>
    </message>
    <message>
        <source>Measurement Option Settings</source>
        <translation>Paramètres des options de mesure</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>Environment Settings</source>
        <translation>Paramètres d&apos;environnement</translation>
    </message>
    <message>
        <source>Instrument Connection</source>
        <translation>Connexion de l&apos;instrument</translation>
    </message>
    <message>
        <source>Instrument Connection Settings</source>
        <translation>Paramètres de connexion de l&apos;instrument</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Paramètres réseau</translation>
    </message>
    <message>
        <source>User Illuminant</source>
        <translation>Illuminant utilisateur</translation>
    </message>
    <message>
        <source>User Illuminant Setting</source>
        <translation>Paramètres des illuminants utilisateur</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Diagnose instrument</source>
        <translation>Diagnostic de l&apos;instrument</translation>
    </message>
    <message>
        <source>Density balance/Color density control</source>
        <translation>Équilibre des densités/Contrôle des densités couleur</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Orlo Connect/Disconnect</source>
        <translation>Connexion/Déconnexion de l&apos;Orlo</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>MeasureDataSaveDialog</name>
    <message>
        <source>Save Measurement data</source>
        <translation>Enregistrer les données de mesure</translation>
    </message>
    <message>
        <source>Save Location</source>
        <translation>Emplacement d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>PrintID</source>
        <translation>ID d&apos;impression</translation>
    </message>
    <message>
        <source>Additional File name</source>
        <translation>Nom de fichier complémentaire</translation>
    </message>
    <message>
        <source>Auto saving of measurement data</source>
        <translation>Enregistrement automatique des données de mesure</translation>
    </message>
    <message>
        <source>Send measurement result automatically after measurement</source>
        <translation>Envoyer automatiquement les résultats après la mesure</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ModifyChartDialog</name>
    <message>
        <source>Modify Chart Dialog</source>
        <translation>Modifier la charte</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Paper Layout</source>
        <translation>Disposition du papier</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Format de page</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Page Count</source>
        <translation>Nombre de pages</translation>
    </message>
    <message>
        <source>Patch Area</source>
        <translation>Zone de plages</translation>
    </message>
    <message>
        <source>Left Top</source>
        <translation>Coin supérieur gauche</translation>
    </message>
    <message>
        <source>Patch Count</source>
        <translation>Nombre de plages</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Patch Size</source>
        <translation>Taille des plages</translation>
    </message>
    <message>
        <source>Patch Gap</source>
        <translation>Espacement des plages</translation>
    </message>
</context>
<context>
    <name>ModifyPatchAreaDialog</name>
    <message>
        <source>Edit Patch Area</source>
        <translation>Modifier la zone de plages</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Register Chart</source>
        <translation>Enregistrer la charte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add Measure Point</source>
        <translation>Ajouter un point de mesure</translation>
    </message>
    <message>
        <source>Clipping Chart</source>
        <translation>Recadrer la charte</translation>
    </message>
</context>
<context>
    <name>NetworkSettingDialog</name>
    <message>
        <source>Network Settings</source>
        <translation>Paramètres réseau</translation>
    </message>
    <message>
        <source>Network Name</source>
        <translation>Nom réseau</translation>
    </message>
    <message>
        <source>Acquire an IP address automatically</source>
        <translation>Obtenir une adresse IP automatiquement</translation>
    </message>
    <message>
        <source>Use the following IP address</source>
        <translation>Utiliser l&apos;adresse IP suivante</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Masque de sous-réseau</translation>
    </message>
    <message>
        <source>Default Gateway</source>
        <translation>Passerelle par défaut</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PeriodicCalibrationDialog</name>
    <message>
        <source>Periodic Calibration</source>
        <translation>Étalonnage périodique</translation>
    </message>
    <message>
        <source>Time for Periodic Calibration.</source>
        <translation>L&apos;étalonnage périodique est arrivé à échéance.</translation>
    </message>
    <message>
        <source>Please contact the closest Service Center.</source>
        <translation>Veuillez contacter le service après-vente le plus proche.</translation>
    </message>
    <message>
        <source>Show this message after </source>
        <translation>Afficher à nouveau ce message dans </translation>
    </message>
    <message>
        <source>Days.</source>
        <translation>jours.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PrinterAddDialog</name>
    <message>
        <source>Add Printer</source>
        <translation>Ajouter une imprimante</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Nom de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Fit in the window</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absolu</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Failed to load the application data.</source>
        <translation>Échec du chargement des données de l&apos;application.</translation>
    </message>
    <message>
        <source>Failed to save the file.</source>
        <translation>Échec de l&apos;enregistrement du fichier.</translation>
    </message>
    <message>
        <source>Failed to load the file.</source>
        <translation>Échec du chargement du fichier.</translation>
    </message>
    <message>
        <source>Failed to connect to Orlo.</source>
        <translation>Échec de la connexion à l&apos;Orlo.</translation>
    </message>
    <message>
        <source>Failed to read the chart definition file.</source>
        <translation>Échec de la lecture du fichier de définition de charte.</translation>
    </message>
    <message>
        <source>The length of item name is out of range.</source>
        <translation>La longueur du nom de l&apos;élément est hors limites.</translation>
    </message>
    <message>
        <source>Failed to register Job.</source>
        <translation>Échec de l&apos;enregistrement du travail.</translation>
    </message>
    <message>
        <source>User illuminant data is not registered.</source>
        <translation>Aucune donnée d&apos;illuminant utilisateur n&apos;est enregistrée.</translation>
    </message>
    <message>
        <source>Failed to set measurement conditions.</source>
        <translation>Échec du réglage des conditions de mesure.</translation>
    </message>
    <message>
        <source>Failed to connect to instrument.</source>
        <translation>Échec de la connexion à l&apos;instrument.</translation>
    </message>
    <message>
        <source>Failed to connect to devices via VexSDK.</source>
        <translation>Échec de la connexion aux appareils via VexSDK.</translation>
    </message>
    <message>
        <source>Failed to get the illuminant data via TanoSDK.</source>
        <translation>Échec de la récupération des données d&apos;illuminant via TanoSDK.</translation>
    </message>
    <message>
        <source>Failed to get the illuminant data via VexSDK.</source>
        <translation>Échec de la récupération des données d&apos;illuminant via VexSDK.</translation>
    </message>
    <message>
        <source>Failed to import the illuminant data file.</source>
        <translation>Échec de l&apos;importation du fichier de données d&apos;illuminant.</translation>
    </message>
    <message>
        <source>Failed to register illuminant data to OrloSDK.</source>
        <translation>Échec de l&apos;enregistrement des données d&apos;illuminant dans OrloSDK.</translation>
    </message>
    <message>
        <source>Failed to get the measurement data from instrument.</source>
        <translation>Échec de la récupération des données de mesure depuis l&apos;instrument.</translation>
    </message>
    <message>
        <source>Failed to save measurement data to printer. </source>
        <translation>Échec de l&apos;enregistrement des données de mesure sur l&apos;imprimante. </translation>
    </message>
    <message>
        <source>The number of patch areas exceeds 50. Please delete patch areas so number is 50 or less.</source>
        <translation>Le nombre de zones de plages dépasse 50. Veuillez supprimer des zones de plages pour ne pas dépasser 50.</translation>
    </message>
    <message>
        <source>Network settings failed.</source>
        <translation>Échec de la configuration réseau.</translation>
    </message>
    <message>
        <source>A fatal error has occurred.</source>
        <translation>Une erreur fatale s&apos;est produite.</translation>
    </message>
    <message>
        <source>Cover is opened.</source>
        <translation>Le capot est ouvert.</translation>
    </message>
    <message>
        <source>Paper is jammed.</source>
        <translation>Bourrage papier.</translation>
    </message>
    <message>
        <source>Pre-scanning failed.</source>
        <translation>Échec de la prénumérisation.</translation>
    </message>
    <message>
        <source>Measurement failed.</source>
        <translation>Échec de la mesure.</translation>
    </message>
    <message>
        <source>No response from the sensor.</source>
        <translation>Aucune réponse du capteur.</translation>
    </message>
    <message>
        <source>Failed to get the patch recognition results.</source>
        <translation>Échec de la récupération des résultats de reconnaissance des plages.</translation>
    </message>
    <message>
        <source>Failed to get the chart image.</source>
        <translation>Échec de la récupération de l&apos;image de la charte.</translation>
    </message>
    <message>
        <source>Failed to get the measurement data.</source>
        <translation>Échec de la récupération des données de mesure.</translation>
    </message>
    <message>
        <source>No patches found.</source>
        <translation>Aucune plage trouvée.</translation>
    </message>
    <message>
        <source>Patches were not measured.</source>
        <translation>Les plages n&apos;ont pas été mesurées.</translation>
    </message>
    <message>
        <source>Connect timeout.</source>
        <translation>Délai de connexion dépassé.</translation>
    </message>
    <message>
        <source>Failed to detect patch positions.</source>
        <translation>Échec de la détection des positions des plages.</translation>
    </message>
    <message>
        <source>White reference patch was not found.</source>
        <translation>La plage de référence du blanc est introuvable.</translation>
    </message>
    <message>
        <source>Failed to calculate measurement data.</source>
        <translation>Échec du calcul des données de mesure.</translation>
    </message>
    <message>
        <source>Chart is too long.</source>
        <translation>La charte est trop longue.</translation>
    </message>
    <message>
        <source>Failed to import standard file.</source>
        <translation>Échec de l&apos;importation du fichier de référence.</translation>
    </message>
    <message>
        <source>Incorrect value is entered.</source>
        <translation>La valeur saisie est incorrecte.</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>Veuillez sélectionner au moins un élément.</translation>
    </message>
    <message>
        <source>Failed to measure tile.</source>
        <translation>Échec de la mesure des carreaux.</translation>
    </message>
    <message>
        <source>Please select save location.</source>
        <translation>Veuillez sélectionner l&apos;emplacement d&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Please enter PrintID.</source>
        <translation>Veuillez saisir l&apos;ID d&apos;impression.</translation>
    </message>
    <message>
        <source>Please enter Printer Name.</source>
        <translation>Veuillez saisir le nom de l&apos;imprimante.</translation>
    </message>
    <message>
        <source>Please enter Password.</source>
        <translation>Veuillez saisir le mot de passe.</translation>
    </message>
    <message>
        <source>Please enter the correct IP Address.</source>
        <translation>Veuillez saisir une adresse IP correcte.</translation>
    </message>
    <message>
        <source>Please enter the correct Port number.</source>
        <translation>Veuillez saisir un numéro de port correct.</translation>
    </message>
    <message>
        <source>Manual file does not exist.</source>
        <translation>Le fichier du manuel n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Unusable character is included.</source>
        <translation>Le texte contient un caractère non autorisé.</translation>
    </message>
    <message>
        <source>Same data group name already exists.</source>
        <translation>Un groupe de données portant ce nom existe déjà.</translation>
    </message>
    <message>
        <source>Please select the list.</source>
        <translation>Veuillez sélectionner la liste.</translation>
    </message>
    <message>
        <source>The list name cannot be blank.</source>
        <translation>Le nom de la liste ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Check remaining disk free space.
Check whether disk is write-protected.</source>
        <translation>Vérifiez l&apos;espace disque disponible.
Vérifiez si le disque est protégé en écriture.</translation>
    </message>
    <message>
        <source>reached the maximum number.
Please create a new data group.</source>
        <translation>a atteint le nombre maximal.
Veuillez créer un nouveau groupe de données.</translation>
    </message>
    <message>
        <source>reached the maximum number of chart definition data.
Please register a new chart after deleting other chart.</source>
        <translation>a atteint le nombre maximal de définitions de charte.
Veuillez supprimer une autre charte avant d&apos;enregistrer la nouvelle.</translation>
    </message>
    <message>
        <source>Failed to allocate memory.</source>
        <translation>Échec de l&apos;allocation de mémoire.</translation>
    </message>
    <message>
        <source>Please enter Data Group.</source>
        <translation>Veuillez saisir le groupe de données.</translation>
    </message>
    <message>
        <source>Orlo could not be detected.</source>
        <translation>L&apos;Orlo n&apos;a pas pu être détecté.</translation>
    </message>
    <message>
        <source>Automatic output of measurement data is failed.</source>
        <translation>Échec de l&apos;exportation automatique des données de mesure.</translation>
    </message>
    <message>
        <source>Failed to register chart.</source>
        <translation>Échec de l&apos;enregistrement de la charte.</translation>
    </message>
    <message>
        <source>In order to output the measurement data, one or more measurement conditions need to be enabled.</source>
        <translation>Pour exporter les données de mesure, au moins une condition de mesure doit être activée.</translation>
    </message>
    <message>
        <source>When QR code is added, underscore cannot be used as a chart name.</source>
        <translation>Lorsqu&apos;un code QR est ajouté, le nom de la charte ne peut pas contenir de trait de soulignement.</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>Une erreur inconnue s&apos;est produite.</translation>
    </message>
    <message>
        <source>Check the measurement points, and if their positions are correct, the warning message can be ignored and measurement continued by pressing [Measurement]. If the measurement positions were not properly detected, make sure that the chart and selected defined chart satisfy recommended chart conditions.</source>
        <translation>Vérifiez les points de mesure. Si leurs positions sont correctes, vous pouvez ignorer l&apos;avertissement et poursuivre la mesure en cliquant sur [Mesure]. Si les positions de mesure n&apos;ont pas été correctement détectées, vérifiez que la charte et la charte définie sélectionnée respectent les conditions recommandées pour les chartes.</translation>
    </message>
    <message>
        <source>The number of patch areas or patches do not match those of the selected defined chart. Check the measurement points and press [Measurement] to continue if desired.</source>
        <translation>Le nombre de zones de plages ou de plages ne correspond pas à celui de la charte définie sélectionnée. Vérifiez les points de mesure et cliquez sur [Mesure] pour poursuivre si vous le souhaitez.</translation>
    </message>
    <message>
        <source>The number of rows or columns in the patch area do not match the selected defined chart. Check the measurement points and press [Measurement] to continue if desired.</source>
        <translation>Le nombre de lignes ou de colonnes de la zone de plages ne correspond pas à la charte définie sélectionnée. Vérifiez les points de mesure et cliquez sur [Mesure] pour poursuivre si vous le souhaitez.</translation>
    </message>
    <message>
        <source>Check the selected defined chart or the orientation, scaling, margins, or printing conditions used for printing.</source>
        <translation>Vérifiez la charte définie sélectionnée ou l&apos;orientation, la mise à l&apos;échelle, les marges ou les conditions d&apos;impression utilisées à l&apos;impression.</translation>
    </message>
    <message>
        <source>Make sure that the chart and selected defined chart satisfy recommended chart conditions and then try taking the measurement again.</source>
        <translation>Vérifiez que la charte et la charte définie sélectionnée respectent les conditions recommandées pour les chartes, puis recommencez la mesure.</translation>
    </message>
    <message>
        <source>Patch color/density does not match selected defined chart.
Check measurement points. If they are correct, continue with measurement.</source>
        <translation>La couleur/densité des plages ne correspond pas à la charte définie sélectionnée.
Vérifiez les points de mesure. S&apos;ils sont corrects, poursuivez la mesure.</translation>
    </message>
    <message>
        <source>Check measurement points. If their positions are correct, the warning can be ignored and measurements performed. In addition, selecting &quot;Do not display warning about definition data color information&quot; in the Measurement Option tab of the Settings dialog will cause this message to not be displayed. (See &quot;Settings Dialog: Measurement Option tab&quot; in the instruction manual.)</source>
        <translation>Vérifiez les points de mesure. Si leurs positions sont correctes, vous pouvez ignorer l&apos;avertissement et effectuer les mesures. Par ailleurs, si vous cochez «&#xa0;Ne pas afficher d&apos;avertissement sur les informations de couleur des données de définition&#xa0;» dans l&apos;onglet Options de mesure de la boîte de dialogue Paramètres, ce message ne s&apos;affichera plus. (Voir «&#xa0;Boîte de dialogue Paramètres&#xa0;: onglet Options de mesure&#xa0;» dans le mode d&apos;emploi.)</translation>
    </message>
    <message>
        <source>Patch area size does not match selected defined chart.</source>
        <translation>La taille de la zone de plages ne correspond pas à la charte définie sélectionnée.</translation>
    </message>
    <message>
        <source>Chart  content does not match selected defined chart.</source>
        <translation>Le contenu de la charte ne correspond pas à la charte définie sélectionnée.</translation>
    </message>
    <message>
        <source>There are too many patch areas.</source>
        <translation>Il y a trop de zones de plages.</translation>
    </message>
    <message>
        <source>There are too many patches.</source>
        <translation>Il y a trop de plages.</translation>
    </message>
    <message>
        <source>Use a chart paper length that is within the specified length range and try taking the measurement again.</source>
        <translation>Utilisez un papier de charte dont la longueur respecte les limites indiquées, puis recommencez la mesure.</translation>
    </message>
    <message>
        <source>Chart image data could not be properly obtained.</source>
        <translation>Les données d&apos;image de la charte n&apos;ont pas pu être obtenues correctement.</translation>
    </message>
    <message>
        <source>Make sure that the computer satisfies the system requirements for Varemo, and then reboot the computer and try taking the measurement again. If the condition persists, contact the nearest VELMAR OSTRAND authorized service facility.</source>
        <translation>Vérifiez que l&apos;ordinateur satisfait la configuration requise pour Varemo, puis redémarrez l&apos;ordinateur et recommencez la mesure. Si le problème persiste, contactez le service après-vente agréé VELMAR OSTRAND le plus proche.</translation>
    </message>
    <message>
        <source>Unexpected error during image processing for patch detection.</source>
        <translation>Erreur inattendue lors du traitement d&apos;image pour la détection des plages.</translation>
    </message>
    <message>
        <source>Make sure that the chart and selected defined chart satisfy recommended chart conditions and check the printing conditions, and then try taking the measurement again.  If the condition persists, contact the nearest VELMAR OSTRAND authorized service facility.</source>
        <translation>Vérifiez que la charte et la charte définie sélectionnée respectent les conditions recommandées pour les chartes, contrôlez les conditions d&apos;impression, puis recommencez la mesure. Si le problème persiste, contactez le service après-vente agréé VELMAR OSTRAND le plus proche.</translation>
    </message>
    <message>
        <source>Temporary file could not be saved to disk.</source>
        <translation>Le fichier temporaire n&apos;a pas pu être enregistré sur le disque.</translation>
    </message>
    <message>
        <source>Computer memory is insufficient.</source>
        <translation>La mémoire de l&apos;ordinateur est insuffisante.</translation>
    </message>
    <message>
        <source>Make sure that the computer satisfies the system requirements for Varemo.
Use a paper size that is within the specified paper size range.</source>
        <translation>Vérifiez que l&apos;ordinateur satisfait la configuration requise pour Varemo.
Utilisez un format de papier compris dans les limites indiquées.</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Erreur inattendue</translation>
    </message>
    <message>
        <source>Switch the Orlo off for several seconds and then switch it back on and try taking the measurement again. If the condition persists, contact the nearest VELMAR OSTRAND authorized service facility.</source>
        <translation>Éteignez l&apos;Orlo pendant quelques secondes, puis rallumez-le et recommencez la mesure. Si le problème persiste, contactez le service après-vente agréé VELMAR OSTRAND le plus proche.</translation>
    </message>
    <message>
        <source>Connecting to Orlo...</source>
        <translation>Connexion à l&apos;Orlo…</translation>
    </message>
    <message>
        <source>Pre-scanning
   Detecting coordinate of patches...</source>
        <translation>Prénumérisation
   Détection des coordonnées des plages…</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source> degree</source>
        <translation> degrés</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Patch Color</source>
        <translation>Couleur de la plage </translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Den. White Ref.</source>
        <translation>Réf. blanc densité</translation>
    </message>
    <message>
        <source>Density Status</source>
        <translation>Statut de densité</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>Espace colorimétrique</translation>
    </message>
    <message>
        <source>Observer</source>
        <translation>Observateur</translation>
    </message>
    <message>
        <source>Illuminant</source>
        <translation>Illuminant</translation>
    </message>
    <message>
        <source>Spectral data</source>
        <translation>Données spectrales</translation>
    </message>
    <message>
        <source>Measurement Condition</source>
        <translation>Condition de mesure</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>These characters cannot be used: %1</source>
        <translation>Ces caractères ne peuvent pas être utilisés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Varemo is already running on the data folder %1 but did not answer.</source>
        <translation>Varemo est déjà en cours d&apos;exécution sur le dossier de données %1 mais n&apos;a pas répondu.</translation>
    </message>
    <message>
        <source>Use that Varemo&apos;s window, or close it; if it does not respond, end its process (process ID %1), then start Varemo again. This start ends.</source>
        <translation>Utilisez la fenêtre de ce Varemo ou fermez-la ; si elle ne répond pas, terminez son processus (ID de processus %1), puis relancez Varemo. Ce lancement s&apos;arrête.</translation>
    </message>
    <message>
        <source>Use that Varemo&apos;s window, or close it; if it does not respond, end its process, then start Varemo again. This start ends.</source>
        <translation>Utilisez la fenêtre de ce Varemo ou fermez-la ; si elle ne répond pas, terminez son processus, puis relancez Varemo. Ce lancement s&apos;arrête.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be locked (%2): another copy of Varemo started on it would not be noticed, and two copies on one data folder overwrite each other&apos;s files.</source>
        <translation>Le dossier de données %1 ne peut pas être verrouillé (%2) : une autre copie de Varemo démarrée sur ce dossier ne serait pas détectée, et deux copies sur un même dossier de données écrasent les fichiers l&apos;une de l&apos;autre.</translation>
    </message>
    <message>
        <source>Start anyway?</source>
        <translation>Démarrer quand même ?</translation>
    </message>
    <message>
        <source>The chart cannot be saved as TIFF pages or measured by the scanner: %1.
Import it all the same?</source>
        <translation>La charte ne peut être ni enregistrée en pages TIFF ni mesurée par le scanner&#xa0;: %1.
L&apos;importer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>a file, not a folder, lies at that place or at a folder above it (%1)</source>
        <translation>un fichier, et non un dossier, se trouve à cet endroit ou à celui d&apos;un dossier parent (%1)</translation>
    </message>
    <message>
        <source>your user may not create or open it (%1)</source>
        <translation>votre utilisateur n&apos;a pas le droit de le créer ou de l&apos;ouvrir (%1)</translation>
    </message>
    <message>
        <source>it lies on a read-only file system (%1)</source>
        <translation>il se trouve sur un système de fichiers en lecture seule (%1)</translation>
    </message>
    <message>
        <source>%1 in it cannot be written (%2)</source>
        <translation>%1 qu&apos;il contient ne peut pas être écrit (%2)</translation>
    </message>
    <message>
        <source>your user may not write into it (%1)</source>
        <translation>votre utilisateur n&apos;a pas le droit d&apos;y écrire (%1)</translation>
    </message>
    <message>
        <source>the disk it lies on is full (%1)</source>
        <translation>le disque sur lequel il se trouve est plein (%1)</translation>
    </message>
    <message>
        <source>Move or rename that file, then start Varemo again.</source>
        <translation>Déplacez ou renommez ce fichier, puis relancez Varemo.</translation>
    </message>
    <message>
        <source>Give your user the right to create and write that folder (or start Varemo as the user it belongs to), then start Varemo again.</source>
        <translation>Donnez à votre utilisateur le droit de créer ce dossier et d&apos;y écrire (ou lancez Varemo sous l&apos;utilisateur auquel il appartient), puis relancez Varemo.</translation>
    </message>
    <message>
        <source>Make that place writable, or start Varemo with XDG_DATA_HOME naming a writable folder.</source>
        <translation>Rendez cet endroit accessible en écriture, ou lancez Varemo avec XDG_DATA_HOME désignant un dossier accessible en écriture.</translation>
    </message>
    <message>
        <source>Make room on that disk, then start Varemo again.</source>
        <translation>Libérez de la place sur ce disque, puis relancez Varemo.</translation>
    </message>
    <message>
        <source>Mend the cause, then start Varemo again.</source>
        <translation>Corrigez la cause, puis relancez Varemo.</translation>
    </message>
    <message>
        <source>The data folder %1 is in use by a Varemo running elsewhere: in another session or as another user, where this start cannot reach it.</source>
        <translation>Le dossier de données %1 est utilisé par un Varemo qui fonctionne ailleurs : dans une autre session ou sous un autre utilisateur, là où ce lancement ne peut pas l&apos;atteindre.</translation>
    </message>
    <message>
        <source>To use it here, close that Varemo&apos;s window there, or end its process (process ID %1), then start Varemo again. This start ends.</source>
        <translation>Pour l&apos;utiliser ici, fermez là-bas la fenêtre de ce Varemo ou terminez son processus (ID de processus %1), puis relancez Varemo. Ce lancement s&apos;arrête.</translation>
    </message>
    <message>
        <source>To use it here, close that Varemo&apos;s window there, or end its process, then start Varemo again. This start ends.</source>
        <translation>Pour l&apos;utiliser ici, fermez là-bas la fenêtre de ce Varemo ou terminez son processus, puis relancez Varemo. Ce lancement s&apos;arrête.</translation>
    </message>
    <message>
        <source>Varemo cannot use its data folder %1: %2.</source>
        <translation>Varemo ne peut pas utiliser son dossier de données %1 : %2.</translation>
    </message>
    <message>
        <source>This start ends.</source>
        <translation>Ce lancement s&apos;arrête.</translation>
    </message>
    <message>
        <source>The QR code of this sheet could not be read, so the sheet was not measured. Make sure the code is printed whole and lies inside the scanned area, not cut by a shifted or skewed feed, then feed the sheet again.</source>
        <translation>Le code QR de cette feuille n&apos;a pas pu être lu, la feuille n&apos;a donc pas été mesurée. Vérifiez que le code est imprimé en entier et se trouve dans la zone numérisée, sans être coupé par une feuille décalée ou de travers, puis introduisez à nouveau la feuille.</translation>
    </message>
    <message>
        <source>The chart that the QR code of this sheet names is not in the Data List, so the sheet was not measured. Add that chart to the Data List, then feed the sheet again.</source>
        <translation>La charte indiquée par le code QR de cette feuille ne figure pas dans la liste des données, la feuille n&apos;a donc pas été mesurée. Ajoutez cette charte à la liste des données, puis introduisez à nouveau la feuille.</translation>
    </message>
    <message>
        <source>The chart of the Data List that the QR code of this sheet names has no such page, or that page has other patch areas or patches, so the sheet was not measured. Check that the sheet was printed from that chart.</source>
        <translation>La charte de la liste des données indiquée par le code QR de cette feuille n&apos;a pas cette page, ou cette page a d&apos;autres zones de plages ou d&apos;autres plages, la feuille n&apos;a donc pas été mesurée. Vérifiez que la feuille a été imprimée à partir de cette charte.</translation>
    </message>
    <message>
        <source>The number of rows or columns in the patch area do not match the selected defined chart, so the sheet was not measured.</source>
        <translation>Le nombre de lignes ou de colonnes de la zone de plages ne correspond pas à la charte définie sélectionnée, la feuille n&apos;a donc pas été mesurée.</translation>
    </message>
    <message>
        <source>The number of patch areas or patches do not match those of the selected defined chart, so the sheet was not measured.</source>
        <translation>Le nombre de zones de plages ou de plages ne correspond pas à celui de la charte définie sélectionnée, la feuille n&apos;a donc pas été mesurée.</translation>
    </message>
    <message>
        <source>To save there, give your user the right to write it.</source>
        <translation>Pour y enregistrer, donnez à votre utilisateur le droit d&apos;y écrire.</translation>
    </message>
    <message>
        <source>the disk it lies on has only %1 KiB free</source>
        <translation>le disque sur lequel il se trouve n&apos;a que %1 Kio libres</translation>
    </message>
    <message>
        <source>Make room on that disk to save larger files.</source>
        <translation>Libérez de la place sur ce disque pour enregistrer des fichiers plus volumineux.</translation>
    </message>
    <message>
        <source>a file larger than %1 KiB cannot be saved: %2</source>
        <translation>un fichier de plus de %1 Kio ne peut pas être enregistré : %2</translation>
    </message>
    <message>
        <source>Raise your user&apos;s file-size limit (ulimit -f) to save larger files.</source>
        <translation>Augmentez la limite de taille de fichier de votre utilisateur (ulimit -f) pour enregistrer des fichiers plus volumineux.</translation>
    </message>
    <message>
        <source>Raise your user&apos;s file-size limit (ulimit -f), then start Varemo again.</source>
        <translation>Augmentez la limite de taille de fichier de votre utilisateur (ulimit -f), puis relancez Varemo.</translation>
    </message>
    <message>
        <source>Varemo cannot write all of its data folder %1: %2.</source>
        <translation>Varemo ne peut pas écrire partout dans son dossier de données %1 : %2.</translation>
    </message>
    <message>
        <source>Varemo starts; a save that cannot be made there is refused with its reason.</source>
        <translation>Varemo démarre ; un enregistrement impossible à cet endroit est refusé avec sa raison.</translation>
    </message>
    <message>
        <source>This sheet fits more than one chart of the Data List alike, so the sheet was not measured: which of them it is would be a guess. Give charts with a QR code names that differ within the first 16 characters and print their sheets again; for charts without a code, select the chart the sheet is of.</source>
        <translation>Cette feuille correspond également à plusieurs charts de la liste de données, la feuille n&apos;a donc pas été mesurée : choisir l&apos;un d&apos;eux serait une supposition. Donnez aux charts avec code QR des noms qui diffèrent dans les 16 premiers caractères et imprimez à nouveau leurs feuilles ; pour les charts sans code, sélectionnez le chart auquel la feuille appartient.</translation>
    </message>
    <message>
        <source>%1 in it cannot be read (%2)</source>
        <translation>%1 qu&apos;il contient ne peut pas être lu (%2)</translation>
    </message>
    <message>
        <source>your user may not read it (%1)</source>
        <translation>votre utilisateur n&apos;a pas le droit de le lire (%1)</translation>
    </message>
    <message>
        <source>Give your user the right to read it (or start Varemo as the user it belongs to), then start Varemo again.</source>
        <translation>Donnez à votre utilisateur le droit de le lire (ou lancez Varemo sous l&apos;utilisateur auquel il appartient), puis relancez Varemo.</translation>
    </message>
</context>
<context>
    <name>RefusalReason</name>
    <message>
        <source>not a standard-value file of the supported kind</source>
        <translation>pas un fichier de valeurs de référence d&apos;un type pris en charge</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>impossible d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <source>not well-formed XML</source>
        <translation>XML mal formé</translation>
    </message>
    <message>
        <source>the XML document is no chart format this program reads</source>
        <translation>le document XML n&apos;est pas dans un format de charte lu par ce programme</translation>
    </message>
    <message>
        <source>the chart definition is damaged or inconsistent</source>
        <translation>la définition de charte est endommagée ou incohérente</translation>
    </message>
    <message>
        <source>the chart layout in the file is incomplete or inconsistent</source>
        <translation>la disposition de charte du fichier est incomplète ou incohérente</translation>
    </message>
    <message>
        <source>a required element is missing</source>
        <translation>un élément obligatoire manque</translation>
    </message>
    <message>
        <source>a field is missing or a value is out of range</source>
        <translation>un champ manque ou une valeur est hors limites</translation>
    </message>
    <message>
        <source>not an illuminant data file of a known format</source>
        <translation>pas un fichier de données d&apos;illuminant d&apos;un format connu</translation>
    </message>
    <message>
        <source>the illuminant data file is damaged</source>
        <translation>le fichier de données d&apos;illuminant est endommagé</translation>
    </message>
    <message>
        <source>a value that must be a number is not one</source>
        <translation>une valeur qui doit être un nombre n&apos;en est pas un</translation>
    </message>
    <message>
        <source>not a CxF3 file of the supported kind</source>
        <translation>pas un fichier CxF3 d&apos;un type pris en charge</translation>
    </message>
    <message>
        <source>a colour value of a CxF3 object is missing or not a number</source>
        <translation>une valeur colorimétrique d&apos;un objet CxF3 manque ou n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>the CxF3 object list is missing or damaged</source>
        <translation>la liste d&apos;objets CxF3 manque ou est endommagée</translation>
    </message>
    <message>
        <source>the patches do not fill the pages of the layout</source>
        <translation>les plages ne remplissent pas les pages de la disposition</translation>
    </message>
    <message>
        <source>the patches do not fill the columns of the layout</source>
        <translation>les plages ne remplissent pas les colonnes de la disposition</translation>
    </message>
    <message>
        <source>the profiling tool&apos;s CGATS file cannot be read</source>
        <translation>le fichier CGATS de l&apos;outil de profilage est illisible</translation>
    </message>
    <message>
        <source>the sample names give no layout</source>
        <translation>les noms d&apos;échantillons ne donnent aucune disposition</translation>
    </message>
    <message>
        <source>an identifier or colour value is not a number</source>
        <translation>un identifiant ou une valeur colorimétrique n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>the CGATS file gives no usable chart layout</source>
        <translation>le fichier CGATS ne donne aucune disposition de charte exploitable</translation>
    </message>
    <message>
        <source>the instrument information is incomplete</source>
        <translation>les informations sur l&apos;instrument sont incomplètes</translation>
    </message>
    <message>
        <source>no RGB or CMYK fields in the data format</source>
        <translation>aucun champ RVB ou CMJN dans le format des données</translation>
    </message>
    <message>
        <source>the CGATS file cannot be laid out as asked</source>
        <translation>le fichier CGATS ne peut pas être disposé comme demandé</translation>
    </message>
    <message>
        <source>a patch identifier has no place in the ISO 12642-2 layout</source>
        <translation>un identifiant de plage n&apos;a pas de place dans la disposition ISO 12642-2</translation>
    </message>
    <message>
        <source>the export folder could not be created</source>
        <translation>impossible de créer le dossier d&apos;exportation</translation>
    </message>
    <message>
        <source>the settings file could not be written</source>
        <translation>impossible d&apos;écrire le fichier de paramètres</translation>
    </message>
    <message>
        <source>the page could not be made or written</source>
        <translation>impossible de créer ou d&apos;écrire la page</translation>
    </message>
    <message>
        <source>the image library could not write the page</source>
        <translation>la bibliothèque d&apos;images n&apos;a pas pu écrire la page</translation>
    </message>
    <message>
        <source>more patches than any chart layout holds</source>
        <translation>plus de plages que n&apos;en contient aucune disposition de charte</translation>
    </message>
    <message>
        <source>the file cannot be opened: %1</source>
        <translation>impossible d&apos;ouvrir le fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>not a regular file: it was left alone unread, and nothing is saved in its place</source>
        <translation>pas un fichier ordinaire : il a été laissé tel quel sans être lu, et rien n&apos;est enregistré à sa place</translation>
    </message>
    <message>
        <source>page %1 is %2 × %3 mm, larger than the largest page the program writes, %4 × %5 mm</source>
        <translation>la page %1 mesure %2 × %3 mm, plus que la plus grande page que le programme écrit, %4 × %5 mm</translation>
    </message>
    <message>
        <source>the unreadable file could not be kept aside</source>
        <translation>le fichier illisible n&apos;a pas pu être mis de côté</translation>
    </message>
    <message>
        <source>a newer version of the program wrote it, and it could not be copied aside first (%1)</source>
        <translation>une version plus récente du programme l’a écrit, et il n’a pas pu être copié à part au préalable (%1)</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the file would be larger than this user may write</source>
        <translation>le fichier dépasserait la taille que cet utilisateur peut écrire</translation>
    </message>
    <message>
        <source>the file did not open within %1 seconds: the drive or network it is on does not answer</source>
        <translation>le fichier ne s&apos;est pas ouvert en %1 secondes&#xa0;: le lecteur ou le réseau où il se trouve ne répond pas</translation>
    </message>
    <message>
        <source>another program holds the file and did not let it go within %1 seconds</source>
        <translation>un autre programme tient le fichier et ne l&apos;a pas libéré en %1 secondes</translation>
    </message>
</context>
<context>
    <name>SelectAdjustDensity</name>
    <message>
        <source>Select Printer, Adjustment item, and Instrument</source>
        <translation>Sélectionner l&apos;imprimante, l&apos;élément de réglage et l&apos;instrument</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SelectCgatsFormatDialog</name>
    <message>
        <source>Select Patch Order</source>
        <translation>Sélectionner l&apos;ordre des plages</translation>
    </message>
    <message>
        <source>Patch Order</source>
        <translation>Ordre des plages</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>Visuel</translation>
    </message>
    <message>
        <source>Randam</source>
        <translation>Aléatoire</translation>
    </message>
</context>
<context>
    <name>SelectMeasDataEnvironmentDialog</name>
    <message>
        <source>Select Data Group</source>
        <translation>Sélectionner le groupe de données</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Measurement Option</source>
        <translation>Options de mesure</translation>
    </message>
    <message>
        <source>Error handling (Auto Sheet Feeder only)</source>
        <translation>Gestion des erreurs (chargeur automatique de feuilles uniquement)</translation>
    </message>
    <message>
        <source>Continue measurement</source>
        <translation>Poursuivre la mesure</translation>
    </message>
    <message>
        <source>Pause measurement</source>
        <translation>Suspendre la mesure</translation>
    </message>
    <message>
        <source>Chart recognition measurement</source>
        <translation>Mesure avec reconnaissance de la charte</translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation>Zone de mesure</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Confirm chart recognition result
before start of measurement</source>
        <translation>Confirmer le résultat de la reconnaissance
avant le début de la mesure</translation>
    </message>
    <message>
        <source>Orlo Job measurement</source>
        <translation>Mesure de travail Orlo</translation>
    </message>
    <message>
        <source>Disable chart after completion
of measurement</source>
        <translation>Désactiver la charte à la fin
de la mesure</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Do not display warning about definition data color information</source>
        <translation>Ne pas afficher d&apos;avertissement sur les informations de couleur des données de définition</translation>
    </message>
    <message>
        <source>Do not compensate for misalignment</source>
        <translation>Ne pas compenser le désalignement</translation>
    </message>
    <message>
        <source>Automatic data export</source>
        <translation>Exportation automatique des données</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>Use Data List name</source>
        <translation>Utiliser le nom de la liste des données</translation>
    </message>
    <message>
        <source>Use the following name</source>
        <translation>Utiliser le nom suivant</translation>
    </message>
    <message>
        <source>Measurement Condition</source>
        <translation>Condition de mesure</translation>
    </message>
    <message>
        <source>Use main screen conditions</source>
        <translation>Utiliser les conditions de l&apos;écran principal</translation>
    </message>
    <message>
        <source>Use conditions at right</source>
        <translation>Utiliser les conditions à droite</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Export Path</source>
        <translation>Chemin d&apos;exportation</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>Create Chart</source>
        <translation>Créer une charte</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>Espace colorimétrique</translation>
    </message>
    <message>
        <source>5 Color</source>
        <translation>5 couleurs</translation>
    </message>
    <message>
        <source>6 Color</source>
        <translation>6 couleurs</translation>
    </message>
    <message>
        <source>7 Color</source>
        <translation>7 couleurs</translation>
    </message>
    <message>
        <source>8 Color</source>
        <translation>8 couleurs</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Data Group</source>
        <translation>Groupe de données</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Display items of Data List Window</source>
        <translation>Éléments affichés dans la fenêtre Liste des données</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Number of Patches</source>
        <translation>Nombre de plages</translation>
    </message>
    <message>
        <source>Export method of measurement data files</source>
        <translation>Mode d&apos;exportation des fichiers de données de mesure</translation>
    </message>
    <message>
        <source>Export files by each measurement condition</source>
        <translation>Exporter un fichier par condition de mesure</translation>
    </message>
    <message>
        <source>Export single file including all measurement conditions</source>
        <translation>Exporter un seul fichier avec toutes les conditions de mesure</translation>
    </message>
    <message>
        <source>Export Image File</source>
        <translation>Exporter le fichier image</translation>
    </message>
    <message>
        <source>Color depth of image</source>
        <translation>Profondeur de couleur de l&apos;image</translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation>8 bits</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 bits</translation>
    </message>
    <message>
        <source>Device connection</source>
        <translation>Connexion de l&apos;appareil</translation>
    </message>
    <message>
        <source>Automatically connect to Orlo at starting-up.</source>
        <translation>Se connecter automatiquement à l&apos;Orlo au démarrage.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>VersionDialog</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
