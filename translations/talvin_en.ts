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
        <source>Longueur d&apos;onde du rayon bleu, en nanomètres</source>
        <translation>Wavelength of the blue ray, in nanometres</translation>
    </message>
    <message>
        <source>Longueur d&apos;onde du rayon vert, en nanomètres</source>
        <translation>Wavelength of the green ray, in nanometres</translation>
    </message>
    <message>
        <source>Longueur d&apos;onde du rayon rouge, en nanomètres</source>
        <translation>Wavelength of the red ray, in nanometres</translation>
    </message>
    <message>
        <source>Réseau</source>
        <translation>Grating</translation>
    </message>
    <message>
        <source>Angle d&apos;incidence, en degrés entiers, de %1 à %2</source>
        <translation>Angle of incidence, in whole degrees, from %1 to %2</translation>
    </message>
    <message>
        <source>Densité du réseau, en traits par millimètre</source>
        <translation>Line density of the grating, in lines per millimetre</translation>
    </message>
    <message>
        <source>%1 : pas à pas</source>
        <translation>%1: step by step</translation>
    </message>
    <message>
        <source>Augmente ou diminue l&apos;angle d&apos;incidence d&apos;un degré</source>
        <translation>Raises or lowers the angle of incidence by one degree</translation>
    </message>
    <message>
        <source>Recalculer le schéma</source>
        <translation>Recompute the diagram</translation>
    </message>
    <message>
        <source>Chaque rayon est étiqueté de sa déviation</source>
        <translation>Each ray is labelled with its deviation</translation>
    </message>
    <message>
        <source>Chaque rayon est étiqueté de son angle de diffraction</source>
        <translation>Each ray is labelled with its diffraction angle</translation>
    </message>
    <message>
        <source>Schéma du réseau en réflexion</source>
        <translation>Diagram of the reflection grating</translation>
    </message>
    <message>
        <source>Schéma du réseau en transmission</source>
        <translation>Diagram of the transmission grating</translation>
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
        <source>Enregistrer les points…</source>
        <translation>Save the points…</translation>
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
        <source>L&apos;ordre m des rayons diffractés, de -9 à 9, le même sur les deux schémas et le graphique</source>
        <translation>The order m of the diffracted rays, from -9 to 9, the same on both diagrams and the chart</translation>
    </message>
    <message>
        <source>tous les ordres</source>
        <translation>all orders</translation>
    </message>
    <message>
        <source>Trace aussi, plus clairs, les autres ordres qui sortent du réseau</source>
        <translation>Also draws, lighter, the other orders that leave the grating</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>N = %1 traits/mm, ordre %2</source>
        <translation>N = %1 lines/mm, order %2</translation>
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
        <source>sin β = %1 × %2 × %3 × 10⁻⁶ − sin %4° = %5</source>
        <translation>sin β = %1 × %2 × %3 × 10⁻⁶ − sin %4° = %5</translation>
    </message>
    <message>
        <source>sin β = sin %4° − %1 × %2 × %3 × 10⁻⁶ = %5</source>
        <translation>sin β = sin %4° − %1 × %2 × %3 × 10⁻⁶ = %5</translation>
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
