<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="Cells" tilewidth="152" tileheight="138" tilecount="2" columns="0">
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0"><image width="152" height="138" source="../../field/cell_1.svg"/></tile>
 <tile id="1"><image width="152" height="138" source="../../field/cell_2.svg"/></tile>
</tileset>
