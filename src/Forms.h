#pragma once
// The program-wide references to the single instance of each window.
class TForm1;
class TForm2;
class TForm3;

extern TForm1* Form1;
extern TForm2* Form2;
extern TForm3* Form3;

// The application title: names the program and captions its error reports.
inline constexpr const char* kApplicationTitle = "世界時計";
