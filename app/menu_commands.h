#pragma once

// The commands of the main window's menus, each as its entry runs it.

// File > Tone: the menu's opening stops a playing sequence; entries 1 to 4 open the recent files.
void Menu_File_SYX_Click();
void Menu_File_SYX_New_Click();
void Menu_File_SYX_Open_Click();
void Menu_File_SYX_Save_Click();
void Menu_File_SYX_SaveAs_Click();
void Menu_File_SYX_Recent_Click(int index);
// File > Sequence, with its recent files 1 to 4.
void Menu_File_Seq_New_Click();
void Menu_File_Seq_Open_Click();
void Menu_File_Seq_Save_Click();
void Menu_File_Seq_SaveAs_Click();
void Menu_File_Seq_Recent_Click(int index);
// File > Oscillator.
void Menu_File_Osc_Open_Click();
void Menu_File_Osc_SaveAs_Click();
void Menu_Edit_Undo_Click();
void Menu_MIDI_CloseOutput_Click();
void Menu_MIDI_Setup_Click();
void Menu_MIDI_Osc_Click();
void Menu_MIDI_Seq_Click();
void Menu_Tone_Name_Click();
// Tone > Patch: the JX-8P's patch window; the MKS-70's patch settings are not available.
void Menu_Tone_Patch_Click();
void Menu_Tone_Random_Click();
// Tone > Receive, an entry that is never shown.
void Menu_Tone_Receive_Click();
void Menu_Tone_Send_Click();
void Menu_Windows_Reset_Click();
void Menu_Help_About_Click();
void Menu_Help_Howto_Click();
void Menu_Help_Search_Click();
