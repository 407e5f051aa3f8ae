/*
 * Entry points of the modes: each call returns when its mode ends.
 */
#pragma once

namespace hdy {

void letters_mode();
void words_mode_single();
void words_mode_whole();
void textfile_mode();
void quiz_mode();
void help_screens();

}  // namespace hdy
