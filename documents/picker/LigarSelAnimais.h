#pragma once
// Hands the picker to the windows below it that take one animal from a list
// (the re-identification), through JanelasPorLigar::AbrirSelAnimais.

namespace LigarSelAnimais {

void Ligar();

}  // namespace LigarSelAnimais
