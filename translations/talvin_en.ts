<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr_FR">
<context>
    <name>AboutBox</name>
    <message>
        <source>À propos de Talvin</source>
        <translation>About Talvin</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Le réseau de diffraction plan, en réflexion et en transmission.</source>
        <translation>The plane diffraction grating, in reflection and in transmission.</translation>
    </message>
    <message>
        <source>Logiciel libre sous licence %1.</source>
        <translation>Free software under the %1 licence.</translation>
    </message>
    <message>
        <source>Page de l&apos;auteur : %1</source>
        <translation>The author&apos;s page: %1</translation>
    </message>
    <message>
        <source>Fonctionne avec Qt %1.</source>
        <translation>Runs on Qt %1.</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Réseau</source>
        <translation>Grating</translation>
    </message>
    <message>
        <source>%1 : pas à pas</source>
        <translation>%1: step by step</translation>
    </message>
    <message>
        <source>Schéma du réseau en réflexion</source>
        <translation>Diagram of the reflection grating</translation>
    </message>
    <message>
        <source>Schéma du réseau en transmission</source>
        <translation>Diagram of the transmission grating</translation>
    </message>
    <message>
        <source>Longueur d&apos;onde du rayon bleu, en nanomètres entiers ; recopiée sur l&apos;autre onglet quand on quitte le champ</source>
        <translation>Wavelength of the blue ray, in whole nanometres; copied to the other tab when you leave the field</translation>
    </message>
    <message>
        <source>Longueur d&apos;onde du rayon vert, en nanomètres entiers ; recopiée sur l&apos;autre onglet quand on quitte le champ</source>
        <translation>Wavelength of the green ray, in whole nanometres; copied to the other tab when you leave the field</translation>
    </message>
    <message>
        <source>Longueur d&apos;onde du rayon rouge, en nanomètres entiers ; recopiée sur l&apos;autre onglet quand on quitte le champ</source>
        <translation>Wavelength of the red ray, in whole nanometres; copied to the other tab when you leave the field</translation>
    </message>
    <message>
        <source>Angle d&apos;incidence α en degrés entiers ; flèches ↑ ↓ : pas à pas de %1 à %2</source>
        <translation>Angle of incidence α in whole degrees; arrows ↑ ↓: step by step from %1 to %2</translation>
    </message>
    <message>
        <source>Densité du réseau, en traits par millimètre, nombre entier ; recopiée sur l&apos;autre onglet quand on quitte le champ</source>
        <translation>Line density of the grating, in lines per millimetre, a whole number; copied to the other tab when you leave the field</translation>
    </message>
    <message>
        <source>Augmente ou diminue l&apos;angle d&apos;incidence d&apos;un degré, de %1 à %2 ; touches ↑ ↓ dans le champ de l&apos;angle</source>
        <translation>Raises or lowers the angle of incidence by one degree, from %1 to %2; keys ↑ ↓ in the angle&apos;s field</translation>
    </message>
    <message>
        <source>Recalcule le schéma avec les longueurs d&apos;onde et la densité saisies</source>
        <translation>Recomputes the diagram with the wavelengths and the line density typed</translation>
    </message>
    <message>
        <source>Étiquette chaque rayon de sa déviation, l&apos;angle entre le rayon et l&apos;ordre zéro : |α + β| en réflexion, l&apos;écart à la réflexion miroir ; |α − β| en transmission ; pour les deux schémas et le graphique</source>
        <translation>Labels each ray with its deviation, the angle between the ray and the zero order: |α + β| in reflection, the angle from the mirror reflection; |α − β| in transmission; for both diagrams and the chart</translation>
    </message>
    <message>
        <source>Étiquette chaque rayon de son angle de diffraction β, compté depuis la normale ; pour les deux schémas et le graphique</source>
        <translation>Labels each ray with its diffraction angle β, counted from the normal; for both diagrams and the chart</translation>
    </message>
    <message>
        <source>L&apos;ordre m des rayons diffractés, de %1 à %2, le même sur les deux schémas et le graphique ; flèches ↑ ↓ : pas à pas</source>
        <translation>The order m of the diffracted rays, from %1 to %2, the same on both diagrams and the chart; arrows ↑ ↓: step by step</translation>
    </message>
    <message>
        <source>Trace aussi, plus clairs et numérotés, les autres ordres qui sortent du réseau, et l&apos;ordre zéro en gris</source>
        <translation>Also draws, lighter and numbered, the other orders that leave the grating, and the zero order in grey</translation>
    </message>
    <message>
        <source> ; Ctrl+Tab, Ctrl+Maj+Tab : onglet suivant, précédent</source>
        <translation>; Ctrl+Tab, Ctrl+Shift+Tab: next, previous tab</translation>
    </message>
    <message>
        <source>Ouvre dans le navigateur la page web de l&apos;auteur, %1</source>
        <translation>Opens the maker&apos;s web page in your browser, %1</translation>
    </message>
    <message>
        <source>Le réseau en réflexion : le rayon incident et les rayons diffractés, du même côté</source>
        <translation>The reflection grating: the incident ray and the diffracted rays, on the same side</translation>
    </message>
    <message>
        <source>Le réseau en transmission : les rayons diffractés de l&apos;autre côté du réseau</source>
        <translation>The transmission grating: the diffracted rays on the far side of the grating</translation>
    </message>
    <message>
        <source>Anime α : un degré par pas jusqu&apos;à %1, puis jusqu&apos;à %2, et ainsi de suite, à la vitesse choisie dans le menu Affichage ; Espace sur le schéma ; une touche, un clic ou un second appui l&apos;arrête</source>
        <translation>Animates α: one degree a step up to %1, then down to %2, and on, at the speed chosen in the View menu; Space on the diagram; a key, a click or a second press stops it</translation>
    </message>
    <message>
        <source>Animer α</source>
        <translation>Animate α</translation>
    </message>
    <message>
        <source>La lumière qui éclaire le réseau : les trois longueurs d&apos;onde saisies, la lumière blanche de 380 à 780 nm en éventail, ou les raies d&apos;une lampe, chacune dans sa couleur ; la même sur les deux schémas et le graphique ; flèches ↑ ↓ : source suivante, précédente</source>
        <translation>The light on the grating: the three wavelengths typed, white light from 380 to 780 nm as a fan, or a lamp&apos;s lines, each in its colour; the same on both diagrams and the chart; arrows ↑ ↓: next, previous source</translation>
    </message>
    <message>
        <source>L&apos;angle choisi selon l&apos;angle d&apos;incidence, de 0 à 90°, pour la lumière du réseau en réflexion : ses trois longueurs d&apos;onde, les raies d&apos;une lampe ou la lumière blanche</source>
        <translation>The chosen angle against the angle of incidence, from 0 to 90°, for the reflection grating&apos;s light: its three wavelengths, a lamp&apos;s lines or white light</translation>
    </message>
</context>
<context>
    <name>ChartDescription</name>
    <message>
        <source>aucune valeur</source>
        <translation>no value</translation>
    </message>
    <message>
        <source>%1 à %2°</source>
        <translation>%1 at %2°</translation>
    </message>
    <message>
        <source>%1, minimum %2, %3</source>
        <translation>%1, minimum %2, %3</translation>
    </message>
    <message>
        <source>Déviation selon l&apos;angle d&apos;incidence.</source>
        <translation>Deviation against the angle of incidence.</translation>
    </message>
    <message>
        <source>Angle de diffraction selon l&apos;angle d&apos;incidence.</source>
        <translation>Diffraction angle against the angle of incidence.</translation>
    </message>
    <message>
        <source>%1 : %2.</source>
        <translation>%1: %2.</translation>
    </message>
</context>
<context>
    <name>ChartNames</name>
    <message>
        <source>%1 nm</source>
        <translation>%1 nm</translation>
    </message>
    <message>
        <source>Déviation (°)</source>
        <translation>Deviation (°)</translation>
    </message>
    <message>
        <source>Angle de diffraction (°)</source>
        <translation>Diffraction angle (°)</translation>
    </message>
    <message>
        <source>%1 nm (%2)</source>
        <translation>%1 nm (%2)</translation>
    </message>
</context>
<context>
    <name>ChartReadout</name>
    <message>
        <source>α = %1°</source>
        <translation>α = %1°</translation>
    </message>
    <message>
        <source>pas de solution</source>
        <translation>no solution</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Talvin n&apos;a pas pu écrire sa réponse sur la sortie standard : %1.</source>
        <translation>Talvin could not write its answer to the standard output: %1.</translation>
    </message>
    <message>
        <source>Talvin a besoin d&apos;un affichage : aucun n&apos;a été trouvé (DISPLAY, WAYLAND_DISPLAY).</source>
        <translation>Talvin needs a display: none was found (DISPLAY, WAYLAND_DISPLAY).</translation>
    </message>
    <message>
        <source>Affiche l&apos;aide sur les options.</source>
        <translation>Displays help on commandline options.</translation>
    </message>
    <message>
        <source>Affiche la version.</source>
        <translation>Displays version information.</translation>
    </message>
    <message>
        <source>Talvin montre le réseau de diffraction plan : les rayons d&apos;un réseau en réflexion
et d&apos;un réseau en transmission, et un graphique de leurs angles selon l&apos;incidence.
Les options de Qt, comme -style, -platform et -reverse, sont acceptées aussi.</source>
        <translation>Talvin shows the plane diffraction grating: the rays of a reflection
and of a transmission grating, and a chart of their angles against the incidence.
Qt&apos;s own options, such as -style, -platform and -reverse, are accepted as well.</translation>
    </message>
    <message>
        <source>Argument inattendu &quot;%1&quot;.</source>
        <translation>Unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Essayez &quot;%1 --help&quot; pour voir les options.</source>
        <translation>Try &apos;%1 --help&apos; for the options.</translation>
    </message>
    <message>
        <source>Talvin n&apos;a pas pu ouvrir l&apos;affichage &quot;%1&quot; : ce n&apos;est pas un nom d&apos;affichage.</source>
        <translation>Talvin could not open the display &apos;%1&apos;: that is not a display name.</translation>
    </message>
    <message>
        <source>Talvin n&apos;a pas pu ouvrir l&apos;affichage &quot;%1&quot; : cet écran n&apos;existe pas.</source>
        <translation>Talvin could not open the display &apos;%1&apos;: that screen does not exist.</translation>
    </message>
    <message>
        <source>Talvin n&apos;a pas pu ouvrir l&apos;affichage &quot;%1&quot; : il ne répond pas ou refuse la connexion.</source>
        <translation>Talvin could not open the display &apos;%1&apos;: it does not answer or refuses the connection.</translation>
    </message>
    <message>
        <source>Ouvre avec cet angle d&apos;incidence, en degrés, sur les deux onglets.</source>
        <translation>Opens with this angle of incidence, in degrees, on both tabs.</translation>
    </message>
    <message>
        <source>degrés</source>
        <translation>degrees</translation>
    </message>
    <message>
        <source>Ouvre avec cette densité de traits, en traits par mm.</source>
        <translation>Opens with this line density, in lines per mm.</translation>
    </message>
    <message>
        <source>traits</source>
        <translation>lines</translation>
    </message>
    <message>
        <source>Ouvre avec ces longueurs d&apos;onde, en nm, séparées par des virgules.</source>
        <translation>Opens with these wavelengths, in nm, separated by commas.</translation>
    </message>
    <message>
        <source>nm,nm,nm</source>
        <translation>nm,nm,nm</translation>
    </message>
    <message>
        <source>Ouvre dans cet ordre de diffraction, de -9 à 9.</source>
        <translation>Opens in this diffraction order, from -9 to 9.</translation>
    </message>
    <message>
        <source>ordre</source>
        <translation>order</translation>
    </message>
    <message>
        <source>Ouvre en montrant la déviation ou l&apos;angle de dispersion.</source>
        <translation>Opens showing the deviation or the diffraction angle.</translation>
    </message>
    <message>
        <source>Ouvre sur cette page.</source>
        <translation>Opens on this page.</translation>
    </message>
    <message>
        <source>Écrit l&apos;image de la page (.png, .svg, .pdf) ou les points du graphique (.csv) dans ce fichier, sans ouvrir de fenêtre.</source>
        <translation>Writes the page&apos;s picture (.png, .svg, .pdf) or the chart&apos;s points (.csv) to this file, without opening a window.</translation>
    </message>
    <message>
        <source>fichier</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Une configuration de Talvin (.talvin) à ouvrir.</source>
        <translation>A Talvin set-up (.talvin) to open.</translation>
    </message>
    <message>
        <source>Option --%1 : %2.</source>
        <translation>Option --%1: %2.</translation>
    </message>
    <message>
        <source>%1 longueurs d&apos;onde séparées par des virgules sont attendues, non &quot;%2&quot;</source>
        <translation>%1 wavelengths separated by commas are expected, not &apos;%2&apos;</translation>
    </message>
    <message>
        <source>le fichier doit finir par .png, .svg, .pdf ou .csv, non &quot;%1&quot;</source>
        <translation>the file must end in .png, .svg, .pdf or .csv, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Ouvre avec cette source de lumière.</source>
        <translation>Opens with this light source.</translation>
    </message>
</context>
<context>
    <name>DiagramDescription</name>
    <message>
        <source>Aucun rayon tracé : %1.</source>
        <translation>No ray drawn: %1.</translation>
    </message>
    <message>
        <source>Rayon incident à %1°.</source>
        <translation>Incident ray at %1°.</translation>
    </message>
    <message>
        <source>%1 : %2 %3.</source>
        <translation>%1: %2 %3.</translation>
    </message>
    <message>
        <source>%1 : pas de rayon diffracté, l&apos;équation du réseau n&apos;a pas de solution.</source>
        <translation>%1: no diffracted ray, the grating equation has no solution.</translation>
    </message>
</context>
<context>
    <name>Failures</name>
    <message>
        <source>&apos;%1&apos; n&apos;est pas une valeur entière correcte</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>Opération en virgule flottante incorrecte</source>
        <translation>Invalid floating point operation</translation>
    </message>
    <message>
        <source>Nombre de traits par mm</source>
        <translation>Lines per mm</translation>
    </message>
    <message>
        <source>Longueur d&apos;onde du rayon bleu</source>
        <translation>Wavelength of the blue ray</translation>
    </message>
    <message>
        <source>Longueur d&apos;onde du rayon vert</source>
        <translation>Wavelength of the green ray</translation>
    </message>
    <message>
        <source>Longueur d&apos;onde du rayon rouge</source>
        <translation>Wavelength of the red ray</translation>
    </message>
    <message>
        <source>Angle d&apos;incidence α</source>
        <translation>Angle of incidence α</translation>
    </message>
    <message>
        <source>Rayon bleu</source>
        <translation>Blue ray</translation>
    </message>
    <message>
        <source>Rayon vert</source>
        <translation>Green ray</translation>
    </message>
    <message>
        <source>Rayon rouge</source>
        <translation>Red ray</translation>
    </message>
    <message>
        <source>%1 (%2 nm)</source>
        <translation>%1 (%2 nm)</translation>
    </message>
    <message>
        <source>Rayon de %1 nm</source>
        <translation>Ray of %1 nm</translation>
    </message>
    <message>
        <source>%1, ordre %2 : sin β = %3, hors de [−1 ; 1] : pas de rayon diffracté.</source>
        <translation>%1, order %2: sin β = %3, outside [−1, 1]: no diffracted ray.</translation>
    </message>
    <message>
        <source>%1 : « %2 » n&apos;est pas un nombre entier.</source>
        <translation>%1: “%2” is not a whole number.</translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <source>Impossible d&apos;enregistrer le fichier &apos;%1&apos; (lien vers &apos;%2&apos;) : %3</source>
        <translation>Cannot save the file &apos;%1&apos; (a link to &apos;%2&apos;): %3</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer le fichier &apos;%1&apos; : %2</source>
        <translation>Cannot save the file &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer le fichier &apos;%1&apos; : son extension n&apos;est pas l&apos;une de %2</source>
        <translation>Cannot save the file &apos;%1&apos;: its extension is not one of %2</translation>
    </message>
</context>
<context>
    <name>LightSources</name>
    <message>
        <source>Trois longueurs d&apos;onde</source>
        <translation>Three wavelengths</translation>
    </message>
    <message>
        <source>Lumière blanche</source>
        <translation>White light</translation>
    </message>
    <message>
        <source>Lampe à mercure</source>
        <translation>Mercury lamp</translation>
    </message>
    <message>
        <source>Lampe à sodium</source>
        <translation>Sodium lamp</translation>
    </message>
    <message>
        <source>Lampe à hydrogène</source>
        <translation>Hydrogen lamp</translation>
    </message>
    <message>
        <source>Lampe à hélium</source>
        <translation>Helium lamp</translation>
    </message>
    <message>
        <source>Lampe au néon</source>
        <translation>Neon lamp</translation>
    </message>
    <message>
        <source>%1 nm</source>
        <translation>%1 nm</translation>
    </message>
    <message>
        <source>%1, %2 nm</source>
        <translation>%1, %2 nm</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Autres menus</source>
        <translation>More menus</translation>
    </message>
    <message>
        <source>Copier l&apos;image</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Enregistrer l&apos;image…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Exporter les points du graphique…</source>
        <translation>Export the chart&apos;s points…</translation>
    </message>
    <message>
        <source>Aperçu avant impression…</source>
        <translation>Print preview…</translation>
    </message>
    <message>
        <source>Imprimer…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Zoom avant</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom arrière</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Taille réelle</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>Plein écran</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Manuel de Talvin</source>
        <translation>Talvin manual</translation>
    </message>
    <message>
        <source>À propos de Talvin</source>
        <translation>About Talvin</translation>
    </message>
    <message>
        <source>Exporter les points du graphique</source>
        <translation>Export the chart&apos;s points</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Affichage</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Aide</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Légende des images</source>
        <translation>Picture captions</translation>
    </message>
    <message>
        <source>Imprimer la fiche…</source>
        <translation>Print the worksheet…</translation>
    </message>
    <message>
        <source>Exporter la fiche en PDF…</source>
        <translation>Export the worksheet as PDF…</translation>
    </message>
    <message>
        <source>Ouvrir une configuration…</source>
        <translation>Open set-up…</translation>
    </message>
    <message>
        <source>Enregistrer la configuration…</source>
        <translation>Save set-up…</translation>
    </message>
    <message>
        <source>Valeurs par défaut</source>
        <translation>Default values</translation>
    </message>
    <message>
        <source>Animer α</source>
        <translation>Animate α</translation>
    </message>
    <message>
        <source>Vitesse de l&apos;animation…</source>
        <translation>Animation speed…</translation>
    </message>
    <message>
        <source>Vitesse de l&apos;animation</source>
        <translation>Animation speed</translation>
    </message>
    <message>
        <source>Degrés par seconde (%1 à %2) :</source>
        <translation>Degrees per second (%1 to %2):</translation>
    </message>
    <message>
        <source>Couleurs des longueurs d&apos;onde</source>
        <translation>Wavelength colours</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>Manuel de Talvin</source>
        <translation>Talvin manual</translation>
    </message>
</context>
<context>
    <name>PagePicture</name>
    <message>
        <source>Impossible d&apos;imprimer sur &apos;%1&apos;</source>
        <translation>Cannot print on &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>PictureCaption</name>
    <message>
        <source>Réflexion</source>
        <translation>Reflection</translation>
    </message>
    <message>
        <source>Transmission</source>
        <translation>Transmission</translation>
    </message>
    <message>
        <source>Graphique</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>α = %1°</source>
        <translation>α = %1°</translation>
    </message>
    <message>
        <source>α de 0 à 90°</source>
        <translation>α from 0 to 90°</translation>
    </message>
    <message>
        <source>α de 0 à 90°, repère à %1°</source>
        <translation>α from 0 to 90°, marker at %1°</translation>
    </message>
    <message>
        <source>Déviation</source>
        <translation>Deviation</translation>
    </message>
    <message>
        <source>Angle de diffraction</source>
        <translation>Diffraction angle</translation>
    </message>
    <message>
        <source>%1 traits/mm</source>
        <translation>%1 lines/mm</translation>
    </message>
    <message>
        <source>ordre %1</source>
        <translation>order %1</translation>
    </message>
    <message>
        <source>λ = %1 nm</source>
        <translation>λ = %1 nm</translation>
    </message>
    <message>
        <source>tous les ordres</source>
        <translation>all orders</translation>
    </message>
    <message>
        <source>%1 (%2 à %3 nm)</source>
        <translation>%1 (%2 to %3 nm)</translation>
    </message>
    <message>
        <source>%1 (raies de %2 et %3 nm)</source>
        <translation>%1 (lines at %2 and %3 nm)</translation>
    </message>
    <message>
        <source>%1 (%2 raies de %3 à %4 nm)</source>
        <translation>%1 (%2 lines from %3 to %4 nm)</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Enregistrer l&apos;image</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Imprimer l&apos;image</source>
        <translation>Print picture</translation>
    </message>
    <message>
        <source>Image PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Image SVG (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>Document PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Points du graphique CSV (*.csv)</source>
        <translation>Chart points CSV (*.csv)</translation>
    </message>
    <message>
        <source>Copier l&apos;image</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Enregistrer sous…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>Imprimer…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Copier le calcul</source>
        <translation>Copy the working</translation>
    </message>
    <message>
        <source>Le fichier &apos;%1&apos; existe déjà.
Voulez-vous le remplacer ?</source>
        <translation>The file &apos;%1&apos; already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>Enregistrer les points…</source>
        <translation>Save the points…</translation>
    </message>
    <message>
        <source>Exporter la fiche en PDF</source>
        <translation>Export the worksheet as PDF</translation>
    </message>
    <message>
        <source>Imprimer la fiche</source>
        <translation>Print the worksheet</translation>
    </message>
</context>
<context>
    <name>PointsTable</name>
    <message>
        <source>alpha (°)</source>
        <translation>alpha (°)</translation>
    </message>
    <message>
        <source>%1 (°)</source>
        <translation>%1 (°)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unknown option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unknown options: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Missing value after &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>RayDiagram</name>
    <message>
        <source>ordre %1</source>
        <translation>order %1</translation>
    </message>
    <message>
        <source>%1 nm : %2</source>
        <translation>%1 nm: %2</translation>
    </message>
</context>
<context>
    <name>RayNames</name>
    <message>
        <source>Bleu</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Vert</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Rouge</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>%1, %2 nm</source>
        <translation>%1, %2 nm</translation>
    </message>
    <message>
        <source>%1 : </source>
        <translation>%1: </translation>
    </message>
    <message>
        <source>déviation</source>
        <translation>deviation</translation>
    </message>
    <message>
        <source>angle de diffraction</source>
        <translation>diffraction angle</translation>
    </message>
    <message>
        <source>Rayon</source>
        <translation>Ray</translation>
    </message>
    <message>
        <source>Rayon de %1 nm</source>
        <translation>Ray of %1 nm</translation>
    </message>
</context>
<context>
    <name>SetupFile</name>
    <message>
        <source>il fait plus de %1 Kio, ce n&apos;est pas une configuration</source>
        <translation>it is larger than %1 KiB, it is not a set-up</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir la configuration &apos;%1&apos; : %2</source>
        <translation>Cannot open the set-up &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Configuration de Talvin (*.%1)</source>
        <translation>Talvin set-up (*.%1)</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un échappement connu (\\ ou \xHH de 00 à 7F)</source>
        <translation>“%1” is not a known escape (\\ or \xHH from 00 to 7F)</translation>
    </message>
    <message>
        <source>un nombre entier de %1 à %2 est attendu, non « %3 »</source>
        <translation>a whole number from %1 to %2 is expected, not “%3”</translation>
    </message>
    <message>
        <source>l&apos;une des valeurs %1 est attendue, non « %2 »</source>
        <translation>one of the values %1 is expected, not “%2”</translation>
    </message>
    <message>
        <source>ligne %1 : %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier texte</source>
        <translation>it is not a text file</translation>
    </message>
    <message>
        <source>ce n&apos;est pas du texte en UTF-8</source>
        <translation>it is not UTF-8 text</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une configuration de Talvin : le fichier ne commence pas par [Talvin]</source>
        <translation>it is not a Talvin set-up: the file does not begin with [Talvin]</translation>
    </message>
    <message>
        <source>ni un groupe « [nom] », ni une ligne « clé=valeur »</source>
        <translation>neither a group “[name]” nor a line “key=value”</translation>
    </message>
    <message>
        <source>la clé « %1 » est déjà donnée ligne %2</source>
        <translation>the key “%1” is already given on line %2</translation>
    </message>
    <message>
        <source>la clé « version » manque</source>
        <translation>the key “version” is missing</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>version %1, plus récente que la version %2 que ce Talvin lit</source>
        <translation>version %1, newer than the version %2 this Talvin reads</translation>
    </message>
    <message>
        <source>la clé « %1 » est inconnue</source>
        <translation>the key “%1” is unknown</translation>
    </message>
</context>
<context>
    <name>SetupMenu</name>
    <message>
        <source>Ouvrir une configuration</source>
        <translation>Open set-up</translation>
    </message>
    <message>
        <source>Configurations &amp;récentes</source>
        <translation>&amp;Recent set-ups</translation>
    </message>
    <message>
        <source>Aucune configuration récente</source>
        <translation>No recent set-up</translation>
    </message>
    <message>
        <source>Tous les fichiers (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Enregistrer la configuration</source>
        <translation>Save set-up</translation>
    </message>
    <message>
        <source>configuration</source>
        <translation>set-up</translation>
    </message>
    <message>
        <source>La configuration &apos;%1&apos; n&apos;existe plus : elle est retirée des configurations récentes</source>
        <translation>The set-up &apos;%1&apos; no longer exists: it is taken off the recent set-ups</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Talvins</source>
        <translation>Talvins</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>talvin-reflexion</source>
        <translation>talvin-reflection</translation>
    </message>
    <message>
        <source>talvin-transmission</source>
        <translation>talvin-transmission</translation>
    </message>
    <message>
        <source>talvin-graphique</source>
        <translation>talvin-chart</translation>
    </message>
    <message>
        <source>Paramètres</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Longueurs d&apos;ondes (nm)</source>
        <translation>Wavelengths (nm)</translation>
    </message>
    <message>
        <source>Talvin: traits/mm</source>
        <translation>Talvin: lines/mm</translation>
    </message>
    <message>
        <source> : bleu</source>
        <translation>: blue</translation>
    </message>
    <message>
        <source> : vert</source>
        <translation>: green</translation>
    </message>
    <message>
        <source> : rouge</source>
        <translation>: red</translation>
    </message>
    <message>
        <source>Ouvrir la page web de l&apos;auteur</source>
        <translation>Open the author&apos;s web page</translation>
    </message>
    <message>
        <source>Talvin</source>
        <translation>Talvin</translation>
    </message>
    <message>
        <source>Talvin réflexion</source>
        <translation>Talvin reflection</translation>
    </message>
    <message>
        <source>Graphiques</source>
        <translation>Charts</translation>
    </message>
    <message>
        <source>Talvin transmission</source>
        <translation>Talvin transmission</translation>
    </message>
    <message>
        <source>Talvin en réflexion</source>
        <translation>Talvin in reflection</translation>
    </message>
    <message>
        <source>Angle d&apos;incidence (°)</source>
        <translation>Angle of incidence (°)</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Calc</translation>
    </message>
    <message>
        <source>Déviation</source>
        <translation>Deviation</translation>
    </message>
    <message>
        <source>Angle dispersion</source>
        <translation>Diffraction angle</translation>
    </message>
    <message>
        <source>%1 : augmenter</source>
        <translation>%1: up</translation>
    </message>
    <message>
        <source>%1 : diminuer</source>
        <translation>%1: down</translation>
    </message>
    <message>
        <source>ordre </source>
        <translation>order </translation>
    </message>
    <message>
        <source>Ordre de diffraction</source>
        <translation>Diffraction order</translation>
    </message>
    <message>
        <source>tous les ordres</source>
        <translation>all orders</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>N = %1 traits/mm, ordre %2</source>
        <translation>N = %1 lines/mm, order %2</translation>
    </message>
    <message>
        <source>Cette page n&apos;a pas d&apos;image.</source>
        <translation>This page has no picture.</translation>
    </message>
    <message>
        <source>Source de lumière</source>
        <translation>Light source</translation>
    </message>
</context>
<context>
    <name>UnsolvedNotes</name>
    <message>
        <source>Pas de solution pour %1 nm, quel que soit α</source>
        <translation>No solution for %1 nm at any α</translation>
    </message>
    <message>
        <source>Pas de solution pour %1 nm avant α = %2°</source>
        <translation>No solution for %1 nm before α = %2°</translation>
    </message>
    <message>
        <source>Pas de solution pour %1 nm après α = %2°</source>
        <translation>No solution for %1 nm after α = %2°</translation>
    </message>
    <message>
        <source>Pas de solution pour %1 nm entre α = %2° et α = %3°</source>
        <translation>No solution for %1 nm between α = %2° and α = %3°</translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>%1, λ = %2 nm, N = %3 traits/mm, ordre %4 : </source>
        <translation>%1, λ = %2 nm, N = %3 lines/mm, order %4: </translation>
    </message>
    <message>
        <source> ; β = %1°</source>
        <translation>; β = %1°</translation>
    </message>
    <message>
        <source> ; déviation |β + α| = %1°</source>
        <translation>; deviation |β + α| = %1°</translation>
    </message>
    <message>
        <source> ; déviation |α − β| = %1°</source>
        <translation>; deviation |α − β| = %1°</translation>
    </message>
    <message>
        <source> ; |sin β| &gt; 1 : pas de rayon diffracté dans cet ordre</source>
        <translation>; |sin β| &gt; 1: no diffracted ray in this order</translation>
    </message>
    <message>
        <source>sin β = %1 × %2 × %3 × 10⁻⁶ − sin %4 = %5</source>
        <translation>sin β = %1 × %2 × %3 × 10⁻⁶ − sin %4 = %5</translation>
    </message>
    <message>
        <source>sin β = sin %4 − %1 × %2 × %3 × 10⁻⁶ = %5</source>
        <translation>sin β = sin %4 − %1 × %2 × %3 × 10⁻⁶ = %5</translation>
    </message>
    <message>
        <source>%1, N = %2 traits/mm, ordre %3 : </source>
        <translation>%1, N = %2 lines/mm, order %3: </translation>
    </message>
</context>
<context>
    <name>WorksheetText</name>
    <message>
        <source>Réflexion</source>
        <translation>Reflection</translation>
    </message>
    <message>
        <source>Transmission</source>
        <translation>Transmission</translation>
    </message>
    <message>
        <source>Aucun rayon tracé : %1</source>
        <translation>No ray drawn: %1</translation>
    </message>
    <message>
        <source>Aucun rayon tracé.</source>
        <translation>No ray drawn.</translation>
    </message>
    <message>
        <source>Talvin — réseau de diffraction plan</source>
        <translation>Talvin — plane diffraction grating</translation>
    </message>
    <message>
        <source>Rayon</source>
        <translation>Ray</translation>
    </message>
    <message>
        <source>Calcul</source>
        <translation>Working</translation>
    </message>
    <message>
        <source>fiche-talvin</source>
        <translation>talvin-worksheet</translation>
    </message>
    <message>
        <source>Lumière blanche de %1 à %2 nm, un rayon tous les %3 nm : %4 rayons diffractés sur %5 dans cet ordre.</source>
        <translation>White light from %1 to %2 nm, one ray every %3 nm: %4 diffracted rays of %5 in this order.</translation>
    </message>
</context>
<context>
    <name>WriteReason</name>
    <message>
        <source>l&apos;accès au dossier &apos;%1&apos; est refusé</source>
        <translation>access to the folder &apos;%1&apos; is denied</translation>
    </message>
    <message>
        <source>l&apos;écriture dans le dossier &apos;%1&apos; est refusée</source>
        <translation>writing in the folder &apos;%1&apos; is denied</translation>
    </message>
    <message>
        <source>l&apos;écriture dans le fichier est refusée</source>
        <translation>writing to the file is denied</translation>
    </message>
    <message>
        <source>le dossier &apos;%1&apos; n&apos;existe pas</source>
        <translation>the folder &apos;%1&apos; does not exist</translation>
    </message>
    <message>
        <source>&apos;%1&apos; n&apos;est pas un dossier</source>
        <translation>&apos;%1&apos; is not a folder</translation>
    </message>
    <message>
        <source>c&apos;est un dossier</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>le système de fichiers est en lecture seule</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>le disque est plein</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>le quota d&apos;espace disque est dépassé</source>
        <translation>the disk quota is exceeded</translation>
    </message>
    <message>
        <source>le fichier dépasse la taille permise</source>
        <translation>the file exceeds the size allowed</translation>
    </message>
    <message>
        <source>le nom du fichier est trop long</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>les liens symboliques forment une boucle</source>
        <translation>the symbolic links form a loop</translation>
    </message>
    <message>
        <source>le disque a signalé une erreur d&apos;entrée-sortie</source>
        <translation>the disk reported an input/output error</translation>
    </message>
    <message>
        <source>l&apos;écriture a échoué</source>
        <translation>writing failed</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>it is not a regular file</translation>
    </message>
</context>
</TS>
