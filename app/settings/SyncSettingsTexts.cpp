/*
 * Adds the Spanish wording of the sync settings to the shared text tables: labels and buttons,
 * guidance for the folder and address fields, ages such as "%lld minutes ago", and the sentences
 * about status and failures. The first string of each pair is the English text and serves as the
 * key, the second is its translation. Adding the table shows nothing by itself, so it has to
 * happen before the first lookup that expects Spanish.
 */
#include "app/settings/SyncSettingsTexts.h"

#include <mutex>

#include "core/text/TextLookup.h"

namespace bexo {

// Safe to repeat: calls after the first find the flag set and add nothing, so each place that
// needs these texts can call it without knowing whether another already did.
void registerSyncSettingsTexts()
{
    // Static, so the flag outlives the call. A plain local would be new each time, and the table
    // would be added again on each call.
    static std::once_flag once;
    // When two threads arrive together, one runs the lambda and the other waits until it has
    // finished, so neither returns before the table is in. If the lambda throws, the flag stays
    // unset and the next call tries again.
    std::call_once(once, [] {
        // Keys contain typographic characters: the single "…" in "Choose…" and the curly "’" in
        // "can’t". Three dots or a straight apostrophe make a different string, so a change to a
        // key has to be made in the calling code as well. Placeholders such as %lld and %@ must be
        // the same in both halves of a pair. Some sentences quote a label, as "Elegir…" and
        // "Contraseña" do, and have to follow when that label changes. Long texts are adjacent
        // literals joined without a separator, so the space at the end of a piece belongs to the
        // sentence.
        TextTables::add(TextLanguage::spanish,
            {
                { "Sync", "Sincronización" },
                { "Sync through", "Sincronizar mediante" },
                { "Folder", "Carpeta" },
                { "WebDAV", "WebDAV" },
                { "Choose…", "Elegir…" },
                { "Sync now", "Sincronizar ahora" },
                { "Save", "Guardar" },
                { "Address", "Dirección" },
                { "Password", "Contraseña" },
                { "Timers, Pomodoro settings and the journal meet your other computers in a folder that a sync "
                  "tool shares, or in a WebDAV folder (Nextcloud, ownCloud). The password stays in your keyring.",
                    "Los temporizadores, los ajustes de Pomodoro y el diario se encuentran con tus otros ordenadores "
                    "en una carpeta que comparte una herramienta de sincronización, o en una carpeta WebDAV "
                    "(Nextcloud, ownCloud). La contraseña se queda en tu llavero." },
                { "Choose the folder to sync through.", "Elige la carpeta para sincronizar." },
                { "Choose a folder with Choose…, or type its full path from /.",
                    "Elige una carpeta con Elegir… o escribe su ruta completa desde /." },
                { "Type the address of your WebDAV folder.", "Escribe la dirección de tu carpeta WebDAV." },
                { "That is not a web address. It starts with https:// and names the server.",
                    "Eso no es una dirección web. Empieza por https:// y nombra el servidor." },
                { "Leave out the part after ? or # in the address.",
                    "Quita de la dirección la parte tras ? o #." },
                { "Leave the password out of the address and type it in the Password field.",
                    "Quita la contraseña de la dirección y escríbela en el campo Contraseña." },
                { "Use https:// for a server. Plain http:// works only with this computer itself.",
                    "Usa https:// para un servidor. http:// sin cifrar solo vale para este mismo ordenador." },
                { "just now", "ahora mismo" },
                { "a minute ago", "hace un minuto" },
                { "%lld minutes ago", "hace %lld minutos" },
                { "an hour ago", "hace una hora" },
                { "%lld hours ago", "hace %lld horas" },
                { "a day ago", "hace un día" },
                { "%lld days ago", "hace %lld días" },
                { "Sync is off. Your timers and journal stay on this computer.",
                    "La sincronización está desactivada. Tus temporizadores y tu diario se quedan en este "
                    "ordenador." },
                { "The folder is missing. Connect its disk or choose another folder.",
                    "Falta la carpeta. Conecta su disco o elige otra carpeta." },
                { "Bexo can’t write in this folder. Choose one you can change.",
                    "Bexo no puede escribir en esta carpeta. Elige una que puedas modificar." },
                { "The server can’t be reached. Check the address and your connection.",
                    "No se puede llegar al servidor. Revisa la dirección y tu conexión." },
                { "The server refused the user name or password. Type them again.",
                    "El servidor rechazó el usuario o la contraseña. Escríbelos de nuevo." },
                { "The server’s certificate is not trusted. Check the address.",
                    "El certificado del servidor no es de confianza. Revisa la dirección." },
                { "That address is not a WebDAV folder. Check it with your server’s sync settings.",
                    "Esa dirección no es una carpeta WebDAV. Compárala con los ajustes de sincronización de tu "
                    "servidor." },
                { "The keyring doesn’t answer. Unlock it; Bexo tries again soon.",
                    "El llavero no responde. Desbloquéalo; Bexo lo intentará de nuevo pronto." },
                { "The keyring didn’t keep the password. Unlock it and save again.",
                    "El llavero no guardó la contraseña. Desbloquéalo y guarda de nuevo." },
                { "Sync didn’t work. Bexo tries again soon.",
                    "La sincronización no funcionó. Bexo lo intentará de nuevo pronto." },
                { "Syncing…", "Sincronizando…" },
                { "Not synced yet.", "Aún sin sincronizar." },
                { "Synced %@", "Sincronizado %@" },
            });
    });
}

} // namespace bexo
