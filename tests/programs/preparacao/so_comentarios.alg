// so comentarios
   

//ROTINA
;;
// fim