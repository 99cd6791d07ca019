#pragma once
// The kind of an output file ("Data file", "Texture file") as a sentence about that file's name
// names it. A label dropped into a sentence reads wrongly in most languages: the article, the case
// and the letter case each language's grammar wants are missing ("Nazwa Plik danych", "le nom du
// Fichier de données"). Each catalogue therefore gives every known kind in the form that follows
// "the name of" in its own language ("pliku danych", "du fichier de données", "der Datendatei");
// English keeps the label, so "The %1 name" reads as before.

#include <QString>

// The phrase for a kind given by its shown, translated label. A kind no catalogue knows (an
// exporter of the user's own) is named by its label in the quotation marks of the language.
QString fileKindInNameSentence(const QString &label);
