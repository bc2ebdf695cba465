#pragma once

// Marks a text of the Qt-free core that a window shows to the user, so that
// Qt's lupdate collects it for translation (it is told to read this marker as
// QT_TRANSLATE_NOOP), and leaves the text as it is. The window translates it
// where it shows it, in the same context.
#define TILMORA_TRANSLATE_NOOP(context, text) text
