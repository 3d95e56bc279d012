<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Octaro</name>
    <message>
        <source>anchor to the top</source>
        <translation>ancrer en haut</translation>
    </message>
    <message>
        <source>anchor to the left</source>
        <translation>ancrer à gauche</translation>
    </message>
    <message>
        <source>anchor to the right</source>
        <translation>ancrer à droite</translation>
    </message>
    <message>
        <source>anchor to the bottom</source>
        <translation>ancrer en bas</translation>
    </message>
    <message>
        <source>fill empty space</source>
        <translation>remplir l'espace libre</translation>
    </message>
    <message>
        <source>close widget</source>
        <translation>fermer le widget</translation>
    </message>
    <message>
        <source>detach widget</source>
        <translation>détacher le widget</translation>
    </message>
    <message>
        <source>minimize widget</source>
        <translation>réduire le widget</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>The change could not be made, and the file could not be put back as it was: %1</source>
        <translation>La modification n'a pas pu être faite, et le fichier n'a pas pu être remis dans son état : %1</translation>
    </message>
    <message>
        <source>The change could not be made: %1</source>
        <translation>La modification n'a pas pu être faite : %1</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Aligner</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Application error</source>
        <translation>Erreur de l'application</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nouveau fichier...</translation>
    </message>
    <message>
        <source>already exists, all its content is about to be deleted</source>
        <translation>existe déjà, tout son contenu va être effacé</translation>
    </message>
    <message>
        <source>has not been opened</source>
        <translation>n'a pas été ouvert</translation>
    </message>
    <message>
        <source>Open file in memory...</source>
        <translation>Ouvrir un fichier en mémoire...</translation>
    </message>
    <message>
        <source>Open file from disk...</source>
        <translation>Ouvrir un fichier sur le disque...</translation>
    </message>
    <message>
        <source>is already opened in another stream</source>
        <translation>est déjà ouvert dans un autre flux</translation>
    </message>
    <message>
        <source>changes will be directly written to the disk. After a while,changes might be not reversibles</source>
        <translation>les modifications seront écrites directement sur le disque. Après un moment, elles pourraient ne plus être réversibles</translation>
    </message>
    <message>
        <source>changes at 0x%1 could not be written to the volume: %2</source>
        <translation>les modifications en 0x%1 n'ont pas pu être écrites sur le volume : %2</translation>
    </message>
    <message>
        <source>current editor changes are directly written to the disk</source>
        <translation>les modifications de l'éditeur sont écrites directement sur le disque</translation>
    </message>
    <message>
        <source>document saved</source>
        <translation>document enregistré</translation>
    </message>
    <message>
        <source>does not save volume or disk copies</source>
        <translation>n'enregistre pas de copie de volume ou de disque</translation>
    </message>
    <message>
        <source>Save document as...</source>
        <translation>Enregistrer le document sous...</translation>
    </message>
    <message>
        <source>Save a document copy as...</source>
        <translation>Enregistrer une copie du document sous...</translation>
    </message>
    <message>
        <source>already exists, all its content is about to be replaced</source>
        <translation>existe déjà, tout son contenu va être remplacé</translation>
    </message>
    <message>
        <source>document copy created</source>
        <translation>copie du document créée</translation>
    </message>
    <message>
        <source>has changed since last save, do you still whish to close it ?</source>
        <translation>a changé depuis le dernier enregistrement, voulez-vous quand même le fermer ?</translation>
    </message>
    <message>
        <source>document closed</source>
        <translation>document fermé</translation>
    </message>
    <message>
        <source>holds changes the volume refused to take: retry writing them, discard them, or cancel ?</source>
        <translation>contient des modifications refusées par le volume : réessayer de les écrire, les abandonner, ou annuler ?</translation>
    </message>
    <message>
        <source>The view of </source>
        <translation>La vue de </translation>
    </message>
    <message>
        <source>is not kept: </source>
        <translation>n'est pas conservée : </translation>
    </message>
    <message>
        <source>selection copied</source>
        <translation>sélection copiée</translation>
    </message>
    <message>
        <source>selection cut</source>
        <translation>sélection coupée</translation>
    </message>
    <message>
        <source>clipboard pasted</source>
        <translation>presse-papiers collé</translation>
    </message>
    <message>
        <source>last change reverted</source>
        <translation>dernière modification annulée</translation>
    </message>
    <message>
        <source>last change repeated</source>
        <translation>dernière modification rétablie</translation>
    </message>
    <message>
        <source>Previous data state will be lost</source>
        <translation>L'état précédent des données sera perdu</translation>
    </message>
    <message>
        <source>history cleared</source>
        <translation>historique effacé</translation>
    </message>
    <message>
        <source>searching...</source>
        <translation>recherche...</translation>
    </message>
    <message>
        <source>search cancelled</source>
        <translation>recherche annulée</translation>
    </message>
    <message>
        <source>The string to find is empty, operation cancelled</source>
        <translation>La chaîne à chercher est vide, opération annulée</translation>
    </message>
    <message>
        <source>The string to find is empty. operation cancelled</source>
        <translation>La chaîne à chercher est vide. opération annulée</translation>
    </message>
    <message>
        <source>no match</source>
        <translation>aucune correspondance</translation>
    </message>
    <message>
        <source>match found</source>
        <translation>correspondance trouvée</translation>
    </message>
    <message>
        <source>The match could not be replaced: %1</source>
        <translation>La correspondance n'a pas pu être remplacée : %1</translation>
    </message>
    <message>
        <source>match found and replaced</source>
        <translation>correspondance trouvée et remplacée</translation>
    </message>
    <message>
        <source>New memory data...</source>
        <translation>Nouvelles données en mémoire...</translation>
    </message>
    <message>
        <source>create new data in memory</source>
        <translation>créer de nouvelles données en mémoire</translation>
    </message>
    <message>
        <source>create a new file to a specified location</source>
        <translation>créer un nouveau fichier à l'emplacement choisi</translation>
    </message>
    <message>
        <source>open a file in memory</source>
        <translation>ouvrir un fichier en mémoire</translation>
    </message>
    <message>
        <source>open a file with direct disk writting</source>
        <translation>ouvrir un fichier avec écriture directe sur le disque</translation>
    </message>
    <message>
        <source>Open file with options...</source>
        <translation>Ouvrir un fichier avec options...</translation>
    </message>
    <message>
        <source>open a file using some specific options</source>
        <translation>ouvrir un fichier avec des options particulières</translation>
    </message>
    <message>
        <source>Open volume...</source>
        <translation>Ouvrir un volume...</translation>
    </message>
    <message>
        <source>open a disk or a volume for raw edition</source>
        <translation>ouvrir un disque ou un volume pour l'édition brute</translation>
    </message>
    <message>
        <source>Save document</source>
        <translation>Enregistrer le document</translation>
    </message>
    <message>
        <source>save current document</source>
        <translation>enregistrer le document courant</translation>
    </message>
    <message>
        <source>save current document to a new file. continue editing the new file</source>
        <translation>enregistrer le document courant dans un nouveau fichier. continuer avec le nouveau fichier</translation>
    </message>
    <message>
        <source>save current document to a new file. continue editing the original</source>
        <translation>enregistrer le document courant dans un nouveau fichier. continuer avec l'original</translation>
    </message>
    <message>
        <source>Close document</source>
        <translation>Fermer le document</translation>
    </message>
    <message>
        <source>close current document</source>
        <translation>fermer le document courant</translation>
    </message>
    <message>
        <source>Shell open</source>
        <translation>Ouvrir avec le système</translation>
    </message>
    <message>
        <source>open the file using the shell</source>
        <translation>ouvrir le fichier avec le programme du système</translation>
    </message>
    <message>
        <source>close application</source>
        <translation>fermer l'application</translation>
    </message>
    <message>
        <source>Clear files editor cache</source>
        <translation>Vider le cache d'édition des fichiers</translation>
    </message>
    <message>
        <source>clear the visual settings saved for each file</source>
        <translation>effacer les réglages d'affichage gardés pour chaque fichier</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>copy selection to clipboard as text</source>
        <translation>copier la sélection dans le presse-papiers en texte</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>cut the selection to the clipboard</source>
        <translation>couper la sélection vers le presse-papiers</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>paste clipboard</source>
        <translation>coller le presse-papiers</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>undo previous change</source>
        <translation>annuler la modification précédente</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>repeat previous change</source>
        <translation>rétablir la modification suivante</translation>
    </message>
    <message>
        <source>Delete history</source>
        <translation>Effacer l'historique</translation>
    </message>
    <message>
        <source>delete undo hhistory</source>
        <translation>effacer l'historique d'annulation</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Chercher le suivant</translation>
    </message>
    <message>
        <source>find next record</source>
        <translation>chercher l'occurrence suivante</translation>
    </message>
    <message>
        <source>Replace next</source>
        <translation>Remplacer le suivant</translation>
    </message>
    <message>
        <source>replace next record</source>
        <translation>remplacer l'occurrence suivante</translation>
    </message>
    <message>
        <source>File actions</source>
        <translation>Actions sur les fichiers</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Documents list</source>
        <translation>Liste des documents</translation>
    </message>
    <message>
        <source>Scripting</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>Screen sets</source>
        <translation>Dispositions</translation>
    </message>
    <message>
        <source>Editor formater</source>
        <translation>Mise en forme de l'éditeur</translation>
    </message>
    <message>
        <source>Load default screen set</source>
        <translation>Charger la disposition par défaut</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenêtres</translation>
    </message>
    <message>
        <source>The settings in force are used; the file is left as it is.</source>
        <translation>Les réglages en vigueur sont utilisés ; le fichier est laissé tel quel.</translation>
    </message>
    <message>
        <source>The settings in force are used; the file is kept as &quot;%1&quot;.</source>
        <translation>Les réglages en vigueur sont utilisés ; le fichier est gardé sous « %1 ».</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>New document</source>
        <translation>Nouveau document</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>common file-related actions</source>
        <translation>actions courantes sur les fichiers</translation>
    </message>
    <message>
        <source>This screen-set file is already existing, should it be overwritten ?</source>
        <translation>Ce fichier de disposition existe déjà, faut-il le remplacer ?</translation>
    </message>
    <message>
        <source>Cannot start the script editor for &quot;%1&quot;</source>
        <translation>Impossible de lancer l'éditeur de scripts pour « %1 »</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Find / Replace</source>
        <translation>Chercher / Remplacer</translation>
    </message>
    <message>
        <source>QUILLET Scripts</source>
        <translation>Scripts QUILLET</translation>
    </message>
    <message>
        <source>Editor fast options</source>
        <translation>Options rapides de l'éditeur</translation>
    </message>
    <message>
        <source>intial changes constant recycling starts in %1changes</source>
        <translation>le recyclage des premières modifications commence dans %1 modifications</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>has not been executed: </source>
        <translation>n'a pas été exécuté : </translation>
    </message>
    <message>
        <source>is not a valid script and has not been executed</source>
        <translation>n'est pas un script valide et n'a pas été exécuté</translation>
    </message>
    <message>
        <source>Quillet runtime inspector</source>
        <translation>Inspecteur d'exécution Quillet</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Exit current stack</source>
        <translation>Quitter la pile courante</translation>
    </message>
    <message>
        <source>structured function stack and linked memory entries</source>
        <translation>pile des fonctions et entrées mémoire liées</translation>
    </message>
    <message>
        <source>informations about the selected function</source>
        <translation>informations sur la fonction choisie</translation>
    </message>
    <message>
        <source>Memory entries, types and data address in the pool</source>
        <translation>Entrées mémoire, types et adresses des données dans la réserve</translation>
    </message>
    <message>
        <source>informations about the selected memory entry</source>
        <translation>informations sur l'entrée mémoire choisie</translation>
    </message>
    <message>
        <source>patch a memory entry ( integer, hexadecimal, float or string handled )</source>
        <translation>modifier une entrée mémoire ( entier, hexadécimal, réel ou chaîne )</translation>
    </message>
    <message>
        <source>Patch value</source>
        <translation>Modifier la valeur</translation>
    </message>
    <message>
        <source>write new datas in the pool</source>
        <translation>écrire les nouvelles données dans la réserve</translation>
    </message>
    <message>
        <source>running script...</source>
        <translation>script en cours...</translation>
    </message>
    <message>
        <source>script stopped</source>
        <translation>script arrêté</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>avalaible screen sets</source>
        <translation>dispositions disponibles</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. </source>
        <translation>Impossible de créer le fichier « %1 ». </translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nom de fichier invalide</translation>
    </message>
    <message>
        <source>avalaible script. Double click to execute directly</source>
        <translation>scripts disponibles. Double-cliquer pour exécuter directement</translation>
    </message>
    <message>
        <source>Refresh list</source>
        <translation>Actualiser la liste</translation>
    </message>
    <message>
        <source>scan for new scripts</source>
        <translation>chercher de nouveaux scripts</translation>
    </message>
    <message>
        <source>Run script</source>
        <translation>Exécuter le script</translation>
    </message>
    <message>
        <source>execute selected script</source>
        <translation>exécuter le script choisi</translation>
    </message>
    <message>
        <source>Edit script in external editor</source>
        <translation>Modifier le script dans l'éditeur externe</translation>
    </message>
    <message>
        <source>edit selected script in a pre-defined editor</source>
        <translation>modifier le script choisi dans l'éditeur désigné</translation>
    </message>
    <message>
        <source>Syntax and compilation check</source>
        <translation>Vérifier la syntaxe et la compilation</translation>
    </message>
    <message>
        <source>check if the script can be executed</source>
        <translation>vérifier que le script peut être exécuté</translation>
    </message>
    <message>
        <source>Line#</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Char#</source>
        <translation>Car.</translation>
    </message>
    <message>
        <source>message</source>
        <translation>message</translation>
    </message>
    <message>
        <source>other informations</source>
        <translation>autres informations</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a valid script</source>
        <translation>« %1 » est un script valide</translation>
    </message>
    <message>
        <source>&quot;%1&quot; contains errors and cannot be executed</source>
        <translation>« %1 » contient des erreurs et ne peut pas être exécuté</translation>
    </message>
    <message>
        <source>Document alias</source>
        <translation>Nom du document</translation>
    </message>
    <message>
        <source>Document type</source>
        <translation>Type de document</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>Aller</translation>
    </message>
    <message>
        <source>goto specified position</source>
        <translation>aller à la position indiquée</translation>
    </message>
    <message>
        <source>Goto offset</source>
        <translation>Aller à la position</translation>
    </message>
    <message>
        <source>hexadecimal string or text to find</source>
        <translation>chaîne hexadécimale ou texte à chercher</translation>
    </message>
    <message>
        <source>most recent searches list</source>
        <translation>recherches récentes</translation>
    </message>
    <message>
        <source>hexadecimal string or text to replace with</source>
        <translation>chaîne hexadécimale ou texte de remplacement</translation>
    </message>
    <message>
        <source>most recent replacements list</source>
        <translation>remplacements récents</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>En arrière</translation>
    </message>
    <message>
        <source>search from current position to document origin</source>
        <translation>chercher de la position courante vers le début du document</translation>
    </message>
    <message>
        <source>As Text</source>
        <translation>Comme texte</translation>
    </message>
    <message>
        <source>consider the text to find as a string instead of a hexadecimal chain</source>
        <translation>prendre le texte à chercher comme une chaîne et non comme de l'hexadécimal</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>Masque</translation>
    </message>
    <message>
        <source>during the chain comparaison, each byte compared to the mask is considered as equal to the mask</source>
        <translation>pendant la comparaison, chaque octet comparé au masque est considéré comme égal</translation>
    </message>
    <message>
        <source>Unicode Text</source>
        <translation>Texte Unicode</translation>
    </message>
    <message>
        <source>search for an unicode string</source>
        <translation>chercher une chaîne Unicode</translation>
    </message>
    <message>
        <source>only next 10 MB</source>
        <translation>10 Mo suivants seulement</translation>
    </message>
    <message>
        <source>limitoperation to next or previous 10 MB</source>
        <translation>limiter l'opération aux 10 Mo suivants ou précédents</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Masking byte</source>
        <translation>Octet masque</translation>
    </message>
    <message>
        <source>Masking char</source>
        <translation>Caractère masque</translation>
    </message>
    <message>
        <source>no conversion</source>
        <translation>aucune conversion</translation>
    </message>
    <message>
        <source>ANSI to MAC</source>
        <translation>ANSI vers MAC</translation>
    </message>
    <message>
        <source>MAC to ANSI</source>
        <translation>MAC vers ANSI</translation>
    </message>
    <message>
        <source>ANSI to BCD</source>
        <translation>ANSI vers BCD</translation>
    </message>
    <message>
        <source>BCD to ANSI</source>
        <translation>BCD vers ANSI</translation>
    </message>
    <message>
        <source>ANSI to OEM</source>
        <translation>ANSI vers OEM</translation>
    </message>
    <message>
        <source>OEM to ANSI</source>
        <translation>OEM vers ANSI</translation>
    </message>
    <message>
        <source>Dynamic byte markup</source>
        <translation>Marquage dynamique des octets</translation>
    </message>
    <message>
        <source>activate dynamic byte highlighting</source>
        <translation>activer la mise en évidence dynamique des octets</translation>
    </message>
    <message>
        <source>Changes markup</source>
        <translation>Marquage des modifications</translation>
    </message>
    <message>
        <source>activate changes highlighting</source>
        <translation>activer la mise en évidence des modifications</translation>
    </message>
    <message>
        <source>Set as default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>defines current values as model for the new editors</source>
        <translation>prendre ces valeurs comme modèle des nouveaux éditeurs</translation>
    </message>
    <message>
        <source>character conversion</source>
        <translation>conversion des caractères</translation>
    </message>
    <message>
        <source>Bytes per group</source>
        <translation>Octets par groupe</translation>
    </message>
    <message>
        <source>Groups per row</source>
        <translation>Groupes par ligne</translation>
    </message>
    <message>
        <source>Group spacing</source>
        <translation>Espace entre groupes</translation>
    </message>
    <message>
        <source>Top spacing</source>
        <translation>Espace en haut</translation>
    </message>
    <message>
        <source>default row format set</source>
        <translation>format de ligne par défaut défini</translation>
    </message>
</context>
</TS>
