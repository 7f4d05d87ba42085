#include "app/text/MacText.h"

namespace bexo {

const std::unordered_map<std::string, std::string>& MacText::spanish()
{
    // A function-local static: built once, safely, on first use.
    static const std::unordered_map<std::string, std::string> table {
        { "Water", "Agua" },
        { "Glass", "Vaso" },
        { "Bottle", "Botella" },
        { "Log", "Apuntar" },
        { "Log a drink", "Apuntar una bebida" },
        { "I drank water", "He bebido agua" },
        { "Your drinks", "Tus bebidas" },
        { "Add a bottle or cup", "Añadir una botella o taza" },
        { "Widget and reminders log", "El aviso apunta" },
        { "Reminder logs", "El aviso apunta" },
        { "Units", "Unidades" },
        { "Daily goal", "Objetivo diario" },
        { "Glass size", "Tamaño del vaso" },
        { "Name", "Nombre" },
        { "Delete", "Borrar" },
        { "Park a thought", "Aparcar una idea" },
        { "Park it", "Aparcar" },
        { "One line. It waits in the Journal.", "Una línea. Te espera en el Diario." },
        { "Parked. It\u2019ll wait in the Journal.", "Aparcada. Te espera en el Diario." },
        { "Parked", "Aparcadas" },
        { "Done", "Hecho" },
        { "Delete thought", "Borrar idea" },
        { "+5 min", "+5 min" },
        { "Five more minutes", "Cinco minutos más" },
        { "glasses", "vasos" },
        { "of", "de" },
        { "New in 0.2.1.", "Nuevo en 0.2.1." },
        { "One click.", "Un clic." },
        { "Log a glass, or add your own bottle in Settings.", "Apunta un vaso, o añade tu botella en Ajustes." },
        { "Focus", "Enfoque" },
        { "Park a thought.", "Aparcar una idea." },
        { "Type one line while you focus. It waits in the Journal.",
            "Escribe una línea mientras te enfocas. Te espera en el Diario." },
        { "Time\u2019s up", "Se acabó el tiempo" },
        { "+5 min.", "+5 min." },
        { "For a longer break, or a timer that needs a bit more.",
            "Para un descanso más largo, o un temporizador que necesita un poco más." },
    };
    return table;
}

std::string MacText::t(std::string_view english)
{
    return t(english, TextTables::currentLanguage());
}

std::string MacText::t(std::string_view english, TextLanguage language)
{
    if (language != TextLanguage::spanish) return std::string(english);
    const auto& table = spanish();
    const auto found = table.find(std::string(english));
    return found == table.end() ? std::string(english) : found->second;
}

} // namespace bexo
