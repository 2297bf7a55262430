#pragma once

class Polvane;

// Commands of the File > Sequence, MIDI, Windows and Help menus.
void Menu_File_Seq_New_Click();
void Menu_File_Seq_Open_Click();
void Menu_File_Seq_Save_Click();
void Menu_File_Seq_SaveAs_Click();
void Menu_File_Osc_Open_Click();
void Menu_File_Osc_SaveAs_Click();
void Menu_MIDI_CloseOutput_Click();
void Menu_MIDI_Setup_Click();
void Menu_MIDI_Osc_Click();
void Menu_MIDI_Seq_Click();
void Menu_Windows_Reset_Click();
// Lists the shown child windows below the Windows menu's own entries, the active one checked;
// choosing one activates it.
void Menu_Windows_List();
void Menu_Help_About_Click();
void Menu_Help_Howto_Click();
void Menu_Help_Search_Click();

// Connects the menu entries of these commands (and the tone-name and setup dialogs').
void Connect_Menu_Commands(Polvane& window);
